/*
 * Reads and writes whole BLOBs segment by segment within the caller's transaction. A guard object
 * owns the BLOB handle: success closes it explicitly, and an exception on the way leaves it to the
 * destructor, which cancels it.
 */
#include "platform/ibx/FbBlob.h"

#include <algorithm>

#include "platform/ibx/FbStatus.h"

namespace ibx {
namespace {

constexpr unsigned short kSegmentSize = 32768;

// Closes (or, after a failure, cancels) the BLOB on every way out.
class BlobHandle {
public:
    explicit BlobHandle(const FbClient& client) : FClient(client) {}
    ~BlobHandle() {
        // Zero means never opened or already closed, so there is nothing to cancel.
        if (!FHandle) return;
        FbStatus status(FClient);
        FClient.isc_cancel_blob(status.Vector(), &FHandle);
    }
    isc_blob_handle* Get() { return &FHandle; }
    void Close() {
        FbStatus status(FClient);
        FClient.isc_close_blob(status.Vector(), &FHandle);
        status.Check();
        FHandle = 0;
    }

private:
    const FbClient& FClient;
    isc_blob_handle FHandle = 0;
};

}  // namespace

std::string ReadBlob(const FbClient& client, isc_db_handle* db, isc_tr_handle* tr, ISC_QUAD id) {
    FbStatus status(client);
    BlobHandle blob(client);
    client.isc_open_blob2(status.Vector(), db, tr, blob.Get(), &id, 0, nullptr);
    status.Check();
    std::string content;
    char segment[kSegmentSize];
    for (;;) {
        unsigned short length = 0;
        ISC_STATUS result = client.isc_get_segment(status.Vector(), blob.Get(), &length, sizeof segment, segment);
        if (result == isc_segstr_eof) break;
        // isc_segment says the buffer took only part of a longer segment; the bytes are kept and
        // the next call goes on with the rest.
        if (result != 0 && result != isc_segment) status.Check();
        content.append(segment, length);
    }
    blob.Close();
    return content;
}

ISC_QUAD WriteBlob(const FbClient& client, isc_db_handle* db, isc_tr_handle* tr,
                   const std::string& content) {
    FbStatus status(client);
    BlobHandle blob(client);
    ISC_QUAD id{};
    client.isc_create_blob2(status.Vector(), db, tr, blob.Get(), &id, 0, nullptr);
    status.Check();
    // 70000 bytes go out as 32768, 32768 and 4464; empty content writes no segment but still
    // yields an id.
    for (size_t done = 0; done < content.size();) {
        auto length = static_cast<unsigned short>(std::min<size_t>(kSegmentSize, content.size() - done));
        client.isc_put_segment(status.Vector(), blob.Get(), length, content.data() + done);
        status.Check();
        done += length;
    }
    // Must precede the return: a new BLOB that is cancelled instead is discarded, and its id would
    // lead nowhere.
    blob.Close();
    return id;
}

}  // namespace ibx
