/*
 * Instantiates the table parsers for the list's A run.
 */
#include "data/TsvTableParsers.h"

RC_TABLE_LIST_A(RC_TSV_PARSER_DEFINE)
