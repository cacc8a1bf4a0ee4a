#pragma once
// Work cut short as a crash or a power cut would cut the program short: it runs in a child process that ends on the
// spot (_exit) where the fault seam's nth operation of a kind comes, leaving on the disk what such a stop leaves.
// POSIX only: it needs fork.
//
//   ASSERT_EQ(test::RunCutShort(FileOperation::Write, 4, [&] { Install(scene); }), test::CutShortEnd::CutShort);
//   ... the next start's put-back ...

#ifndef _WIN32

#include <functional>

#include "platform/FaultInjection.h"

namespace morvex::test {

enum class CutShortEnd {
    CutShort,         // the child ended at that operation
    RanToItsEnd,      // the work never came to it
    FailedOtherwise,  // the work threw before it
    Lost,             // the child could not be made or waited for, or ended some other way
};

CutShortEnd RunCutShort(FileOperation kind, int n, const std::function<void()>& work);

}  // namespace morvex::test

#endif
