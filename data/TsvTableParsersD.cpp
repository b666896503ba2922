/*
 * Instantiates the table parsers for the list's D run.
 */
#include "data/TsvTableParsers.h"

RC_TABLE_LIST_D(RC_TSV_PARSER_DEFINE)
