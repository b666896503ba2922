#pragma once
// User grade levels ("UserGradeLevel.txt").
#include <memory>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_UserGradeLevel(C) \
    C(int, Index) C(int, UsergradeLevel) C(int, UsergradeNumber) C(int, Exp) \
    C(int, TotalExp)

struct tb_UserGradeLevel;

class tb_UserGradeLevelManager : public TableRows<tb_UserGradeLevel> {
public:
    // The one row of that grade level; none or several throw std::out_of_range.
    std::shared_ptr<tb_UserGradeLevel> GetItemByGradeLevel(int level) const;
};

struct tb_UserGradeLevel : TableRow<tb_UserGradeLevel, tb_UserGradeLevelManager> {
    RC_TABLE_COLUMNS(tb_UserGradeLevel, RC_COLUMNS_tb_UserGradeLevel)
};
