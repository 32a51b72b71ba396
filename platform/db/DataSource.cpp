#include "platform/db/DB.h"

namespace db {

TDataSource::TDataSource(rtl::TComponent* AOwner) : TComponent(AOwner) {}

// A link leaves its data source when it goes, so the links still here are
// alive; they are told, so that none calls back into a freed data source.
TDataSource::~TDataSource() {
    if (FDataSet) FDataSet->RemoveDataSource(this);
    FLinks.ForEach([](TDataLink* link) { link->DataSourceFreed(); });
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == FDataSet) return;
    if (FDataSet) FDataSet->RemoveDataSource(this);
    FDataSet = dataSet;
    if (FDataSet) FDataSet->AddDataSource(this);
    FLinks.ForEach([](TDataLink* link) { link->ActiveChanged(); });
}

void TDataSource::AddLink(TDataLink* link) { FLinks.Add(link); }

void TDataSource::RemoveLink(TDataLink* link) { FLinks.Remove(link); }

}  // namespace db
