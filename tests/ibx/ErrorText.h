// The message of the exception of kind E that an action raises.
#pragma once

#include <gtest/gtest.h>

#include <string>

template <typename E, typename F>
std::string MessageOf(F&& action) {
    try {
        action();
    } catch (const E& error) {
        return error.Message();
    }
    ADD_FAILURE() << "no exception of the expected kind";
    return std::string();
}
