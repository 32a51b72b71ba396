/*
 * Makes a table and a data source owned by the module and joins them; no database or table name is
 * set.
 */
#include "forms/IBDataModule.h"

namespace forms {

TIBDataModuleResource::TIBDataModuleResource(rtl::TComponent* AOwner) : rtl::TComponent(AOwner) {
    SetName("IBDataModule");

    IBTable = new ibx::TIBTable(this);
    IBTable->SetName("IBTable");

    DataSource1 = new db::TDataSource(this);
    DataSource1->SetName("DataSource1");
    DataSource1->SetDataSet(IBTable);
}

}  // namespace forms
