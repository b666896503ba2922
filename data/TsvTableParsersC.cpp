/*
 * Instantiates the table parsers for the list's C run.
 */
#include "data/TsvTableParsers.h"

RC_TABLE_LIST_C(RC_TSV_PARSER_DEFINE)
