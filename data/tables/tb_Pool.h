#pragma once
// Pooled templates ("Pool.txt"): category, folder, preload and limits.
#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_Pool(C) \
    C(int, Index) C(std::string, Category) C(std::string, Path) \
    C(std::string, BlueprintName) C(int, PreloadAmount) C(int, LimitInstances) \
    C(int, LimitAmount) C(int, LimitFIFO) C(std::string, ParentName)

RC_DECLARE_TABLE(tb_Pool, RC_COLUMNS_tb_Pool);
