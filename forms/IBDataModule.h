// The data module's resource: a table and its data source.
#pragma once

#include "platform/db/DB.h"
#include "platform/ibx/IBTable.h"

namespace forms {

class TIBDataModuleResource : public rtl::TComponent {
public:
    explicit TIBDataModuleResource(rtl::TComponent* AOwner);

    ibx::TIBTable* IBTable = nullptr;
    db::TDataSource* DataSource1 = nullptr;
};

}  // namespace forms
