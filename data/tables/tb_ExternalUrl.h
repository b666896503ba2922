/*
 * Declares rows that hold an Android and an Ios text side by side under one key.
 */
#pragma once
// Web addresses by `eExternalUrl` ("ExternalUrl.txt").
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_ExternalUrl(C) \
    C(int, Index) C(std::string, Info) C(std::string, Android) C(std::string, Ios)

RC_DECLARE_TABLE(tb_ExternalUrl, RC_COLUMNS_tb_ExternalUrl);
