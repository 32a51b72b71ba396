// One application object for the window layer's tests, on the offscreen
// platform unless the caller chose another.
#include <QApplication>
#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's application object must outlive the windows and go before the
    // program's statics do.
    QApplication qtApplication(argc, argv);
    vcl::Application->Initialize();
    rtl::SetCodePage("WIN1250");
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    vcl::Application->DestroyComponents();
    return result;
}
