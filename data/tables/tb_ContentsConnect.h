#pragma once
// Item shortcuts to a shop page or a stage ("ContentsConnect.txt"), one row per item.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_ContentsConnect(C) \
    C(int, Index) C(int, ItemIndex) C(int, ConnectContentsType) C(int, ShopConnect) \
    C(int, TapConnect) C(int, StageConnect)

RC_DECLARE_TABLE(tb_ContentsConnect, RC_COLUMNS_tb_ContentsConnect);
