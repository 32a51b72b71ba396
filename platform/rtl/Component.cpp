/*
 * Keeps the tree of component ownership, in which owner and owned hold plain pointers to each
 * other. The constructor enters a component in its owner's list and the destructor takes it out,
 * so the lists hold no deleted components.
 */
#include <algorithm>

#include "platform/rtl/Classes.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

// Component names are identifiers: their ASCII letters match in either case.
bool SameName(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner)
{
    if (FOwner != nullptr)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (FOwner != nullptr) {
        auto& siblings = FOwner->FComponents;
        // This removal is what lets the owner's DestroyComponents loop move on and end.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::DestroyComponents()
{
    // Each owned component takes itself out of FComponents as it goes.
    while (!FComponents.empty())
        delete FComponents.back();
}

void TComponent::SetName(const std::string& name)
{
    if (name == FName)
        return;
    if (!name.empty() && FOwner != nullptr) {
        const TComponent* other = FOwner->FindComponent(name);
        // Finding itself is no clash, so "Edit1" can be renamed "EDIT1".
        if (other != nullptr && other != this)
            throw EComponentError(Format("A component named %s already exists", name));
    }
    FName = name;
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    // Unnamed components are allowed in any number; an empty search text would otherwise match the
    // first of them.
    if (name.empty())
        return nullptr;
    for (TComponent* component : FComponents)
        if (SameName(component->Name(), name))
            return component;
    return nullptr;
}

}  // namespace rtl
