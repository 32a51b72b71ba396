// Reading and writing a BLOB's whole content.
#pragma once

#include <ibase.h>

#include <string>

#include "platform/ibx/FbClient.h"

namespace ibx {

std::string ReadBlob(const FbClient& client, isc_db_handle* db, isc_tr_handle* tr, ISC_QUAD id);
// Stores `content` as a new BLOB and returns its id for an INSERT or UPDATE.
ISC_QUAD WriteBlob(const FbClient& client, isc_db_handle* db, isc_tr_handle* tr,
                   const std::string& content);

}  // namespace ibx
