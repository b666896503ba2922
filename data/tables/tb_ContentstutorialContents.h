#pragma once
// The lines of the one-time content tutorials ("ContentstutorialContents.txt").
#include <memory>
#include <vector>

#include "data/tables/TableColumns.h"

#define RC_COLUMNS_tb_ContentstutorialContents(C) \
    C(int, Index) C(int, ContentsType) C(int, StoryId) C(std::string, NpcAni) \
    C(int, NpcFace)

struct tb_ContentstutorialContents;

class tb_ContentstutorialContentsManager : public TableRows<tb_ContentstutorialContents> {
public:
    // The rows of one content tutorial, in file order; empty when none.
    std::vector<std::shared_ptr<tb_ContentstutorialContents>> GetContents(int contentsType) const;
};

struct tb_ContentstutorialContents : TableRow<tb_ContentstutorialContents, tb_ContentstutorialContentsManager> {
    RC_TABLE_COLUMNS(tb_ContentstutorialContents, RC_COLUMNS_tb_ContentstutorialContents)
};
