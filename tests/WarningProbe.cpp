// Compiled only by the test that warnings are errors: the unused variable must stop the build.
int WarningProbe()
{
    int unused = 0;
    return 1;
}
