#include <algorithm>

#include "platform/db/DB.h"

namespace db {

TDataSource::TDataSource(rtl::TComponent* AOwner) : TComponent(AOwner) {}

// A link leaves its data source when it goes, so the links still here are
// alive; they are told, so that none calls back into a freed data source.
TDataSource::~TDataSource() {
    if (FDataSet) FDataSet->RemoveDataSource(this);
    for (TDataLink* link : std::vector<TDataLink*>(FLinks)) link->DataSourceFreed();
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet == FDataSet) return;
    if (FDataSet) FDataSet->RemoveDataSource(this);
    FDataSet = dataSet;
    if (FDataSet) FDataSet->AddDataSource(this);
    for (TDataLink* link : std::vector<TDataLink*>(FLinks)) link->ActiveChanged();
}

void TDataSource::AddLink(TDataLink* link) {
    if (std::find(FLinks.begin(), FLinks.end(), link) == FLinks.end()) FLinks.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) { std::erase(FLinks, link); }

}  // namespace db
