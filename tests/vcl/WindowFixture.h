// Helpers for window tests: a shown, active form to type and click into.
#pragma once

#include <QTest>
#include <QWidget>

#include "platform/vcl/Forms.h"

namespace vcltest {

// Shortcuts and key events need the window shown and active.
inline void ShowActive(vcl::TForm& form) {
    form.Show();
    form.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Widget()));
}

}  // namespace vcltest
