/*
 * Finds a grade row by its level instead of its Index, and names that level in the error label.
 */
#include "data/tables/tb_UserGradeLevel.h"
#include <string>

std::shared_ptr<tb_UserGradeLevel> tb_UserGradeLevelManager::GetItemByGradeLevel(int level) const {
    return SingleWhere([&](const tb_UserGradeLevel& r) { return r.UsergradeLevel == level; },
                       "UserGradeLevel level " + std::to_string(level));
}
