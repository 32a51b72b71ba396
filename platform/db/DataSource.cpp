#include <algorithm>

#include "platform/db/DB.h"

namespace db {

TDataSource::TDataSource(rtl::TComponent* AOwner) : TComponent(AOwner) {}

// The links are not told: they may be gone already while the owner frees.
TDataSource::~TDataSource() {
    if (FDataSet) FDataSet->RemoveDataSource(this);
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
