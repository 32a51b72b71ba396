// One QApplication for every window test of a program, on the offscreen
// platform unless the caller chose another, with the application object set
// up as the program sets it up.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/vcl/Forms.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Korvane");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
