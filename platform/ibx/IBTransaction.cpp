/*
 * Owns one transaction handle and the list of data sets that work under it. StartTransaction fills
 * the handle, and a nonzero handle is what Active means. Commit and Rollback both go through End,
 * which closes the data sets while the transaction still runs and only then ends it. Ending stops
 * a table whose close asks for a commit from ending the transaction a second time.
 */
#include <algorithm>

#include "platform/ibx/FbTransaction.h"
#include "platform/ibx/IBDatabase.h"
#include "platform/ibx/IBTable.h"
#include "platform/ibx/TransactionParams.h"
#include "platform/rtl/FlagScope.h"

namespace ibx {

struct TIBTransaction::Impl {
    isc_tr_handle Handle = 0;
    std::vector<TIBDataSetBase*> DataSets;
    bool Ending = false;  // closing its data sets before the end

    // Every data set working in the transaction closes before it ends; a
    // table that started the transaction asks for the end from its close.
    void CloseDataSets() {
        // A copy, because a close can lead to code that adds or removes data sets and would upset
        // a loop over the list itself.
        std::vector<TIBDataSetBase*> open = DataSets;
        for (TIBDataSetBase* ds : open) ds->CloseForTransactionEnd();
    }
};

TIBTransaction::TIBTransaction(rtl::TComponent* AOwner)
    : rtl::TComponent(AOwner), FImpl(std::make_unique<Impl>()) {}

TIBTransaction::~TIBTransaction() {
    try {
        if (Active()) End(FDefaultAction);
    } catch (const std::exception&) {
        // nothing can report it any more
    }
    // Runs after End, so tables closing there still had their transaction; from here on they hold
    // no pointer to it.
    for (TIBDataSetBase* ds : FImpl->DataSets) ds->TransactionFreed();
    if (FDefaultDatabase) FDefaultDatabase->RemoveTransaction(this);
}

void TIBTransaction::SetDefaultDatabase(TIBDatabase* database) {
    if (database == FDefaultDatabase) return;
    // Together with the check in StartTransaction and with DatabaseFreed, this keeps a rule the
    // other methods rely on: a running transaction has a database, so they use FDefaultDatabase
    // without a null check.
    if (Active()) throw EIBClientError("Cannot perform operation -- transaction is active");
    if (FDefaultDatabase) FDefaultDatabase->RemoveTransaction(this);
    FDefaultDatabase = database;
    if (FDefaultDatabase) FDefaultDatabase->AddTransaction(this);
}

bool TIBTransaction::Active() const { return FImpl->Handle != 0; }

void TIBTransaction::SetActive(bool active) {
    if (active == Active()) return;
    // Switching off commits, whatever DefaultAction says; that setting counts only in the
    // destructor.
    if (active) StartTransaction(); else Commit();
}

void TIBTransaction::StartTransaction() {
    if (Active()) throw EIBClientError("Transaction is active");
    if (!FDefaultDatabase) throw EIBClientError("No database assigned to the transaction");
    if (!FDefaultDatabase->Connected()) throw EIBClientError("Cannot perform operation -- DB is not open");
    auto* db = static_cast<isc_db_handle*>(FDefaultDatabase->Handle());
    StartTransactionHandle(FDefaultDatabase->Client(), db, &FImpl->Handle, BuildTpb(FParams));
}

void TIBTransaction::Commit() { End(TACommit); }

void TIBTransaction::Rollback() { End(TARollback); }

void TIBTransaction::End(TTransactionAction action) {
    if (FImpl->Ending) return;  // a table that closes inside this end asked again
    if (!Active()) throw EIBClientError("Transaction is not active");
    {
        // The flag falls again even when a close throws; the transaction then stays active and can
        // be ended later.
        rtl::FlagScope ending(FImpl->Ending);
        FImpl->CloseDataSets();
    }
    if (action == TACommit)
        CommitTransactionHandle(FDefaultDatabase->Client(), &FImpl->Handle);
    else
        RollbackTransactionHandle(FDefaultDatabase->Client(), &FImpl->Handle);
}

void TIBTransaction::Abandon() {
    if (Active()) ReleaseTransactionHandle(FDefaultDatabase->Client(), &FImpl->Handle);
}

// Gives the address of the handle member, which stays the same from one transaction to the next,
// so only the value behind it changes.
void* TIBTransaction::Handle() const { return Active() ? &FImpl->Handle : nullptr; }

void TIBTransaction::AddDataSet(TIBDataSetBase* ds) {
    auto& list = FImpl->DataSets;
    if (std::find(list.begin(), list.end(), ds) == list.end()) list.push_back(ds);
}

void TIBTransaction::RemoveDataSet(TIBDataSetBase* ds) {
    auto& list = FImpl->DataSets;
    list.erase(std::remove(list.begin(), list.end(), ds), list.end());
}

void TIBTransaction::DatabaseFreed() {
    // Dropped without a call to the library, and both fields together, so that Active turns false
    // before the database is gone.
    FImpl->Handle = 0;
    FDefaultDatabase = nullptr;
}

}  // namespace ibx
