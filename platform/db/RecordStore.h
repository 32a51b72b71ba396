// The record buffer's fetched rows, kept compactly: each row's key and values
// are encoded one after another in large blocks, and decoded when read. A row
// costs its encoded bytes and one pointer, where a vector of variants cost 40
// bytes a value plus a heap block per row and per long text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace db {

// One stored value: null, an integer (also a scaled NUMERIC, and a BLOB's id
// while its content is not loaded), a float (also a TDateTime), or text.
using TFieldValue = std::variant<std::monostate, int64_t, double, std::string>;

// One row, its values in the table's natural field order.
struct TRecordData {
    std::vector<TFieldValue> Values;
    std::string Key;  // the client layer's row identity (RDB$DB_KEY)
};

class TRecordStore {
public:
    int Count() const { return static_cast<int>(FRows.size()); }
    bool Empty() const { return FRows.empty(); }
    void Clear();
    // Changes with every write, so that a decoded copy can tell it is stale.
    uint64_t Version() const { return FVersion; }

    void Append(const TRecordData& record);
    void Insert(int row, const TRecordData& record);
    void Replace(int row, const TRecordData& record);
    void Erase(int row);

    // Decodes a row into `out`, reusing the storage its values already have.
    void Read(int row, TRecordData& out) const;
    TRecordData Read(int row) const;
    std::string_view Key(int row) const;
    // One value of a row; a field past the row's values reads as null.
    void ReadValue(int row, int fieldNo, TFieldValue& out) const;
    bool IsNull(int row, int fieldNo) const;

private:
    const char* Encode(const TRecordData& record);
    char* Allocate(size_t size);

    std::vector<const char*> FRows;
    std::vector<std::unique_ptr<char[]>> FBlocks;
    char* FFree = nullptr;  // unused room at the end of the last block
    size_t FFreeSize = 0;
    uint64_t FVersion = 0;
};

}  // namespace db
