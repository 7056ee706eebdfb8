// Widget tests run inside one application object, set up as the program sets up its own.
#include <gtest/gtest.h>

#include "ui/application_frame.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    otacky::ui::TApplication application(argc, argv);
    otacky::ui::ConfigureApplication(application);
    return RUN_ALL_TESTS();
}
