// The otacky program: everything it does starts in the application frame.
#include "ui/application_frame.h"

int main(int argc, char* argv[]) {
    return otacky::ui::RunApplication(argc, argv);
}
