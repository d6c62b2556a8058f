// One game per data folder: the lock is refused while held, named in the refusal, and gone with its process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/StorageTestFolder.h"

namespace {

// Takes the data folder's lock twice in one process, across a forked child, and over a lock file
// that cannot be written. Take() hands back an owner whose lifetime is the lock, or nothing
// together with an error text. The file's content names the holder for that text, while the lock
// itself is held by the kernel, so a stale file does not block the next start.
TEST(DataFolderLock, ASecondHolderIsRefusedWithTheFolderAndTheHoldersProcess) {
    StorageTestFolder folder;
    std::string error;
    auto first = Engine::DataFolderLock::Take(folder.path, error);
    ASSERT_TRUE(first);
    EXPECT_EQ(Engine::ReadWholeFile(folder / "busyard.lock"), std::to_string(::getpid()) + "\n");

    // The refusal also holds inside one process, so a second Take here behaves as one from another
    // game would.
    EXPECT_FALSE(Engine::DataFolderLock::Take(folder.path, error));
    EXPECT_NE(error.find(folder.path.string()), std::string::npos) << error;
    EXPECT_NE(error.find("process " + std::to_string(::getpid())), std::string::npos) << error;

    // Destroying the holder is what frees the folder; there is no separate unlock call.
    first.reset();
    EXPECT_TRUE(Engine::DataFolderLock::Take(folder.path, error));
}

TEST(DataFolderLock, TheLockOfAKilledProcessIsTakenOver) {
    StorageTestFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        std::string error;
        const auto lock = Engine::DataFolderLock::Take(folder.path, error);
        const char held = lock ? 1 : 0;
        // Sent after Take has returned, so the parent's blocking read doubles as the signal that
        // the lock is held, with no sleep to tune.
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 1);
    std::string error;
    EXPECT_FALSE(Engine::DataFolderLock::Take(folder.path, error)) << "held by the child";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The file still names the dead process; the kernel's lock went with it.
    EXPECT_EQ(Engine::ReadWholeFile(folder / "busyard.lock"), std::to_string(child) + "\n");
    // The `ready` pipe is closed and the child has been reaped by now, so its descriptors, and the
    // lock with them, are certainly gone.
    EXPECT_TRUE(Engine::DataFolderLock::Take(folder.path, error)) << error;
    EXPECT_EQ(Engine::ReadWholeFile(folder / "busyard.lock"), std::to_string(::getpid()) + "\n");
}

// A lock file the game cannot write (a folder of that name, a file left read-only) still holds the folder.
TEST(DataFolderLock, ALockFileThatCannotBeWrittenStillRefusesASecondHolder) {
    for (const bool directory : {true, false}) {
        SCOPED_TRACE(directory ? "a folder named busyard.lock" : "a read-only busyard.lock");
        StorageTestFolder folder;
        if (directory) {
            std::filesystem::create_directory(folder / "busyard.lock");
        } else {
            // Written first and made read-only afterwards, so it holds text that is not a process
            // number.
            ASSERT_TRUE(Engine::WriteFileAtomically(folder / "busyard.lock", "garbage"));
            std::filesystem::permissions(folder / "busyard.lock", std::filesystem::perms::owner_read);
        }
        std::string error;
        const auto first = Engine::DataFolderLock::Take(folder.path, error);
        ASSERT_TRUE(first);
        EXPECT_FALSE(Engine::DataFolderLock::Take(folder.path, error));
        // Just the folder is checked here, because the holder could not put its process number
        // into the file.
        EXPECT_NE(error.find(folder.path.string()), std::string::npos) << error;
    }
}

}  // namespace
