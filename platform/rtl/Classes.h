// Component ownership and string lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"

namespace rtl {

class EComponentError : public Exception { using Exception::Exception; };
// "List index out of bounds (%d)", "Operation not allowed on sorted list".
class EStringListError : public Exception { using Exception::Exception; };

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A component is freed by its owner; the owner frees what it owns, last first.
// Two components of one owner cannot carry the same non-empty name
// ("A component named %s already exists").
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(index); }
    TComponent* FindComponent(const std::string& name) const;
    // Frees the owned components now, last first. The destructor does this
    // too, but only after the destructors of derived classes have run; call it
    // first in a derived destructor whose components must still see it whole.
    void DestroyComponents();

private:
    TComponent* FOwner = nullptr;
    std::string FName;
    int FTag = 0;
    std::vector<TComponent*> FComponents;
};

// An ordered list of texts, with the name=value access of the component library:
// a name is the text before the first "="; names match without regard to case
// by the user's locale; the first match counts.
class TStringList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& Strings(int index) const;
    void SetStrings(int index, const std::string& s);
    void Add(const std::string& s);        // keeps the order when Sorted
    void Insert(int index, const std::string& s);  // not on a sorted list
    void Delete(int index);
    void Clear();
    int IndexOf(const std::string& s) const;  // without regard to case

    std::string Names(int index) const;       // empty when the line has no "="
    int IndexOfName(const std::string& name) const;
    // Value of the first line of that name; empty when there is none.
    std::string Values(const std::string& name) const;
    // Replaces the first line of that name by name=value in place, or appends
    // it; an empty value deletes that line.
    void SetValues(const std::string& name, const std::string& value);

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);  // sorted without regard to case by the locale

    // Called after every change (the list box refreshes itself through it).
    std::function<void()> OnChange;
    void BeginUpdate();
    void EndUpdate();

private:
    void Changed();
    void CheckIndex(int index, int count) const;
    int SortedPosition(const std::string& s) const;
    std::vector<std::string> FItems;
    bool FSorted = false;
    int FUpdateCount = 0;
    bool FChangedInUpdate = false;
};

// A file opened for the length of an export: created or emptied, no sharing.
class TFileStream {
public:
    // Raises EFCreateError "Cannot create file %s".
    explicit TFileStream(const std::string& fileName);
    ~TFileStream();
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;
    // One write of the whole buffer; returns the number of bytes written.
    long Write(const void* data, long count);

private:
    int FHandle = -1;
};

}  // namespace rtl
