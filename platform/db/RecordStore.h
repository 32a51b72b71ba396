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

// Makes `value` the text, reusing the storage of a text it holds already.
inline void AssignText(TFieldValue& value, std::string_view text) {
    if (auto* held = std::get_if<std::string>(&value))
        held->assign(text);
    else
        value.emplace<std::string>(text);
}

// One row, its values in the table's natural field order.
struct TRecordData {
    std::vector<TFieldValue> Values;
    std::string Key;  // the client layer's row identity (RDB$DB_KEY)
};

// Encodes one row as the store keeps it, value by value, so that a client
// layer can hand over a fetched row without making its values first. The key
// comes first, then exactly `count` values in natural field order.
class TRowWriter {
public:
    TRowWriter(std::string& bytes, size_t count);
    void Key(std::string_view key);
    void Null();
    void Integer(int64_t value);
    void Float(double value);
    void Text(std::string_view text);
    std::string_view KeyWritten() const;
    std::string_view Written() const { return {FBytes.data(), FUsed}; }

private:
    char* Room(size_t size);  // at least `size` bytes at the cursor
    void Advance(const char* end);

    std::string& FBytes;
    size_t FUsed = 0;
};

class TRecordStore {
public:
    int Count() const { return static_cast<int>(FRows.size()); }
    bool Empty() const { return FRows.empty(); }
    void Clear();
    // Changes with every write, so that a decoded copy can tell it is stale.
    uint64_t Version() const { return FVersion; }

    void Append(const TRecordData& record);
    // A row that a TRowWriter encoded.
    void AppendEncoded(std::string_view row);
    void Insert(int row, const TRecordData& record);
    void Replace(int row, const TRecordData& record);
    void Erase(int row);

    // Decodes a row into `out`, reusing the storage its values already have.
    void Read(int row, TRecordData& out) const;
    TRecordData Read(int row) const;
    std::string_view Key(int row) const;
    // One value of a row; a field past the row's values reads as null.
    void ReadValue(int row, int fieldNo, TFieldValue& out) const;

private:
    std::string_view Encode(const TRecordData& record);  // into FScratch
    const char* Place(std::string_view row);               // a copy in the blocks
    char* Allocate(size_t size);

    std::vector<const char*> FRows;
    std::vector<std::unique_ptr<char[]>> FBlocks;
    char* FFree = nullptr;  // unused room at the end of the last block
    size_t FFreeSize = 0;
    uint64_t FVersion = 0;
    std::string FScratch;
};

}  // namespace db
