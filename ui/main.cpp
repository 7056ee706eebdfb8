#include <cstdio>

int main() {
    std::puts("otacky: the window is not built yet; run tools/test for the calculation's tests.");
    return 0;
}
