// Suites whose tests need nothing registered before they run.
void kestraneTestSetup() {}
