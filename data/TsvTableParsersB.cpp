/*
 * Instantiates the table parsers for the list's B run.
 */
#include "data/TsvTableParsers.h"

RC_TABLE_LIST_B(RC_TSV_PARSER_DEFINE)
