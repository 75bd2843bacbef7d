// Folders and files of this checkout and its build that the tests read. They
// live in one small generated unit, so the absolute paths of a checkout reach
// no other unit and the compiler cache serves every other one to a second
// clone.
#pragma once

namespace testsupport {

const char* testDataDir();        // the build's folder for template databases
const char* schemaExpectedDir();  // tests/schema: the expected tables and columns
const char* testSourceDir();      // tests/: the files committed beside the tests
const char* programPath();        // the built program

}  // namespace testsupport
