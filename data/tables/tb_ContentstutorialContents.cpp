/*
 * Picks one tutorial's rows by walking the table, since ContentsType is not its key.
 */
#include "data/tables/tb_ContentstutorialContents.h"

std::vector<std::shared_ptr<tb_ContentstutorialContents>> tb_ContentstutorialContentsManager::GetContents(int contentsType) const {
    return AllWhere([&](const tb_ContentstutorialContents& r) { return r.ContentsType == contentsType; });
}
