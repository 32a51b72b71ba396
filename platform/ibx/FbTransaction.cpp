/*
 * Thin wrappers that start and end a transaction through the client library, each call with its
 * own status vector. Starting, committing and rolling back raise EIBInterBaseError on failure;
 * releasing ignores the outcome.
 */
#include "platform/ibx/FbTransaction.h"

#include "platform/ibx/FbStatus.h"

namespace ibx {
namespace {

// The transaction existence block isc_start_multiple reads, one per attachment.
struct TransactionBlock {
    // The library reads this struct as raw memory, so the order and types of the fields must stay
    // as they are.
    isc_db_handle* Database;
    int TpbLength;
    const char* Tpb;
};

}  // namespace

void StartTransactionHandle(const FbClient& client, isc_db_handle* db, isc_tr_handle* tr,
                            const std::string& tpb) {
    TransactionBlock teb{db, static_cast<int>(tpb.size()), tpb.empty() ? nullptr : tpb.data()};
    FbStatus status(client);
    client.isc_start_multiple(status.Vector(), tr, 1, &teb);
    status.Check();
}

void CommitTransactionHandle(const FbClient& client, isc_tr_handle* tr) {
    FbStatus status(client);
    client.isc_commit_transaction(status.Vector(), tr);
    status.Check();
}

void RollbackTransactionHandle(const FbClient& client, isc_tr_handle* tr) {
    FbStatus status(client);
    client.isc_rollback_transaction(status.Vector(), tr);
    status.Check();
}

void ReleaseTransactionHandle(const FbClient& client, isc_tr_handle* tr) {
    FbStatus status(client);
    // The status is deliberately left unchecked, so a failed rollback still reaches the clearing
    // of the handle.
    client.isc_rollback_transaction(status.Vector(), tr);
    *tr = 0;
}

}  // namespace ibx
