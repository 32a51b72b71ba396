// Starting and ending a transaction handle on one attachment.
#pragma once

#include <ibase.h>

#include <string>

#include "platform/ibx/FbClient.h"

namespace ibx {

// `tpb` empty: the server's defaults (a snapshot that waits on conflicts).
void StartTransactionHandle(const FbClient& client, isc_db_handle* db, isc_tr_handle* tr,
                            const std::string& tpb = std::string());
void CommitTransactionHandle(const FbClient& client, isc_tr_handle* tr);
void RollbackTransactionHandle(const FbClient& client, isc_tr_handle* tr);
// Rolls back, if the library still can, and clears the handle in any case:
// for a transaction whose attachment is gone.
void ReleaseTransactionHandle(const FbClient& client, isc_tr_handle* tr);

}  // namespace ibx
