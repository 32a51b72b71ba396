// A row is encoded as: the number of values, the key, then each value as a tag
// byte and its payload. Lengths and counts are unsigned LEB128 (one byte below
// 128); numbers are copied as they lie in memory.
#include "platform/db/RecordStore.h"

#include <algorithm>
#include <cstring>

namespace db {

namespace {

constexpr size_t kBlockSize = 256 * 1024;

enum Tag : unsigned char { kNull, kInt32, kInt64, kDouble, kText };

char* PutLength(char* out, size_t n) {
    while (n >= 0x80) {
        *out++ = static_cast<char>(n | 0x80);
        n >>= 7;
    }
    *out++ = static_cast<char>(n);
    return out;
}

const char* GetLength(const char* in, size_t& n) {
    n = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*in++);
        n |= static_cast<size_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return in;
    }
}

bool FitsInt32(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

template <typename T>
char* PutRaw(char* out, T value) {
    std::memcpy(out, &value, sizeof value);
    return out + sizeof value;
}

template <typename T>
T GetRaw(const char* in) {
    T value;
    std::memcpy(&value, in, sizeof value);
    return value;
}

// Reads one value into `out`; a text reuses the string `out` holds already.
const char* DecodeValue(const char* in, TFieldValue& out) {
    switch (static_cast<unsigned char>(*in++)) {
        case kInt32: out = static_cast<int64_t>(GetRaw<int32_t>(in)); return in + 4;
        case kInt64: out = GetRaw<int64_t>(in); return in + 8;
        case kDouble: out = GetRaw<double>(in); return in + 8;
        case kText: {
            size_t length = 0;
            in = GetLength(in, length);
            AssignText(out, {in, length});
            return in + length;
        }
        default: out = std::monostate{}; return in;
    }
}

const char* SkipValue(const char* in) {
    switch (static_cast<unsigned char>(*in++)) {
        case kInt32: return in + 4;
        case kInt64:
        case kDouble: return in + 8;
        case kText: {
            size_t length = 0;
            in = GetLength(in, length);
            return in + length;
        }
        default: return in;
    }
}

// The row's key; `count` receives how many values follow it.
std::string_view KeyOf(const char* row, size_t& count) {
    row = GetLength(row, count);
    size_t keyLength = 0;
    row = GetLength(row, keyLength);
    return {row, keyLength};
}

const char* ValuesOf(const char* row, size_t& count) {
    const std::string_view key = KeyOf(row, count);
    return key.data() + key.size();
}

// The value `fieldNo` of a row, or nullptr when the row has fewer values.
const char* FindValue(const char* row, int fieldNo) {
    size_t count = 0;
    const char* in = ValuesOf(row, count);
    if (fieldNo < 0 || static_cast<size_t>(fieldNo) >= count) return nullptr;
    for (int i = 0; i < fieldNo; ++i) in = SkipValue(in);
    return in;
}

size_t EncodedSize(const char* row) {
    size_t count = 0;
    const char* in = ValuesOf(row, count);
    for (size_t i = 0; i < count; ++i) in = SkipValue(in);
    return static_cast<size_t>(in - row);
}

}  // namespace

// `bytes` is only room: it keeps its size from row to row, so that a fetch
// writes through a cursor with one check a value and no allocation.
TRowWriter::TRowWriter(std::string& bytes, size_t count) : FBytes(bytes) {
    FUsed = static_cast<size_t>(PutLength(Room(10), count) - FBytes.data());
}

char* TRowWriter::Room(size_t size) {
    if (FUsed + size > FBytes.size()) FBytes.resize(std::max(2 * FBytes.size(), FUsed + size + 64));
    return FBytes.data() + FUsed;
}

void TRowWriter::Advance(const char* end) { FUsed = static_cast<size_t>(end - FBytes.data()); }

void TRowWriter::Key(std::string_view key) {
    char* out = PutLength(Room(10 + key.size()), key.size());
    Advance(std::copy(key.begin(), key.end(), out));
}

std::string_view TRowWriter::KeyWritten() const {
    size_t count = 0;
    return KeyOf(FBytes.data(), count);
}

void TRowWriter::Null() {
    char* out = Room(1);
    *out++ = kNull;
    Advance(out);
}

void TRowWriter::Integer(int64_t value) {
    char* out = Room(1 + sizeof value);
    if (FitsInt32(value)) {
        *out++ = kInt32;
        Advance(PutRaw(out, static_cast<int32_t>(value)));
    } else {
        *out++ = kInt64;
        Advance(PutRaw(out, value));
    }
}

void TRowWriter::Float(double value) {
    char* out = Room(1 + sizeof value);
    *out++ = kDouble;
    Advance(PutRaw(out, value));
}

void TRowWriter::Text(std::string_view text) {
    char* out = Room(11 + text.size());
    *out++ = kText;
    out = PutLength(out, text.size());
    Advance(std::copy(text.begin(), text.end(), out));
}

void TRecordStore::Clear() {
    FRows.clear();
    FRows.shrink_to_fit();
    FBlocks.clear();
    FFree = nullptr;
    FFreeSize = 0;
    ++FVersion;
}

// Rows go one after another into the last block; a row larger than a block
// gets a block of its own.
char* TRecordStore::Allocate(size_t size) {
    if (size > FFreeSize) {
        const size_t blockSize = size > kBlockSize ? size : kBlockSize;
        FBlocks.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        FFree = FBlocks.back().get();
        FFreeSize = blockSize;
    }
    char* place = FFree;
    FFree += size;
    FFreeSize -= size;
    return place;
}

std::string_view TRecordStore::Encode(const TRecordData& record) {
    TRowWriter writer(FScratch, record.Values.size());
    writer.Key(record.Key);
    for (const TFieldValue& value : record.Values) {
        switch (value.index()) {
            case 1: writer.Integer(std::get<int64_t>(value)); break;
            case 2: writer.Float(std::get<double>(value)); break;
            case 3: writer.Text(std::get<std::string>(value)); break;
            default: writer.Null(); break;
        }
    }
    return writer.Written();
}

const char* TRecordStore::Place(std::string_view row) {
    char* place = Allocate(row.size());
    std::memcpy(place, row.data(), row.size());
    return place;
}

void TRecordStore::Append(const TRecordData& record) { AppendEncoded(Encode(record)); }

void TRecordStore::AppendEncoded(std::string_view row) {
    FRows.push_back(Place(row));
    ++FVersion;
}

void TRecordStore::Insert(int row, const TRecordData& record) {
    FRows.insert(FRows.begin() + row, Place(Encode(record)));
    ++FVersion;
}

// A row that does not grow is written in place, so that editing many rows
// (a bulk fill) leaves no dead copies behind.
void TRecordStore::Replace(int row, const TRecordData& record) {
    const char* old = FRows.at(static_cast<size_t>(row));
    const std::string_view encoded = Encode(record);
    if (encoded.size() <= EncodedSize(old))
        std::memcpy(const_cast<char*>(old), encoded.data(), encoded.size());
    else
        FRows[row] = Place(encoded);
    ++FVersion;
}

void TRecordStore::Erase(int row) {
    FRows.erase(FRows.begin() + row);
    ++FVersion;
}

void TRecordStore::Read(int row, TRecordData& out) const {
    size_t count = 0;
    const std::string_view key = KeyOf(FRows.at(static_cast<size_t>(row)), count);
    out.Key.assign(key);
    const char* in = key.data() + key.size();
    out.Values.resize(count);
    for (TFieldValue& value : out.Values) in = DecodeValue(in, value);
}

TRecordData TRecordStore::Read(int row) const {
    TRecordData record;
    Read(row, record);
    return record;
}

std::string_view TRecordStore::Key(int row) const {
    size_t count = 0;
    return KeyOf(FRows.at(static_cast<size_t>(row)), count);
}

void TRecordStore::ReadValue(int row, int fieldNo, TFieldValue& out) const {
    const char* value = FindValue(FRows.at(static_cast<size_t>(row)), fieldNo);
    if (value)
        DecodeValue(value, out);
    else
        out = std::monostate{};
}

}  // namespace db
