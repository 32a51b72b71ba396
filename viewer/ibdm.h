// A data module with a table and a data source. The program never creates it.
#pragma once

#include "forms/IBDataModule.h"

class TIBDataModule : public forms::TIBDataModuleResource {
public:
    using forms::TIBDataModuleResource::TIBDataModuleResource;
};

extern TIBDataModule* IBDataModule;
