#pragma once
// One owned partner, built whole from the server's partner record; only the
// nickname and the new mark are ever changed afterwards, so a holder reads
// the record afresh after a call instead of keeping fields of it.
#include "data/tables/tb_Partner.h"

#include <memory>
#include <string>

struct PartnerDesc {
    int PartnerIndex = 0;
    int Level = 0;
    int Exp = 0;    // over all levels
    int MaxExp = 0; // what this level spans (the status row's Exp)
    bool Selected = false;
    std::string NickName; // empty: the screens show the default name
    bool NameCheck = false;
    bool IsNew = false;
    std::shared_ptr<tb_Partner> Item;
};
