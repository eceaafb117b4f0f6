/*
 * Checks a key-value store that keeps its entries as text in one file, from typed reads and writes
 * to recovery after a kill or a damaged file. The fixture gives each test its own temporary folder
 * and gathers log lines in _log, so a test can count warnings as well as compare values. Many
 * reads pass a default that differs from the stored value, so a silent fallback shows up as a
 * failure. The durability test forks a writer that acknowledges its steps through a pipe, kills it
 * and reopens the file it left behind.
 */
#include "engine/platform/KeyValueStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"

using engine::KeyValueStore;
namespace fs = std::filesystem;

namespace
{
class KeyValueStoreTest : public ::testing::Test
{
protected:
    // The process id and the test name together keep parallel runs apart. Removing the folder
    // first clears leftovers of an earlier process that had the same id.
    void SetUp() override
    {
        _folder = fs::temp_directory_path() /
                  ("kvs-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        _path = (_folder / "store.sqlite").string();
        engine::setLogSink([this](std::string_view tag, std::string_view line)
                           { _log.push_back(std::string(tag) + ": " + std::string(line)); });
    }

    void TearDown() override
    {
        // The sink captures this fixture, so it has to go before the fixture is destroyed.
        engine::setLogSink({});
        fs::remove_all(_folder);
    }

    // Finds the files the store renamed when it gave up on them, recognised by ".damaged-" in the
    // name.
    [[nodiscard]] std::vector<fs::path> setAside() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(_folder))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }

    fs::path _folder;
    std::string _path;
    std::vector<std::string> _log;
};

// Returns the raw bytes of the file, or an empty string when it can't be opened.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites bytes from offset at and leaves the rest of the file alone. Opening with in and out
// keeps the old contents but fails on a missing file, hence the second attempt with out alone,
// which creates it.
void writeFile(const fs::path& path, std::string_view bytes, std::streamoff at = 0)
{
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out)
        out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The value the durability child writes at step i: its length varies so that a
// torn write would show as a wrong length or a mix of steps.
std::string stepValue(int i, std::size_t baseLength)
{
    // For i = 40 and a base of 300 this gives 300 + 3 * 97 = 591 letters 'o' followed by "#40".
    return std::string(baseLength + static_cast<std::size_t>(i % 37) * 97,
                       static_cast<char>('a' + i % 26)) +
           "#" + std::to_string(i);
}

constexpr std::size_t ENTRY_LENGTH = 300;
constexpr std::size_t LATEST_LENGTH = 20000; // spans several database pages
constexpr int ACKS_BEFORE_KILL = 150;
// Ends the child on its own if the kill never comes; it lies far above ACKS_BEFORE_KILL so that
// the loop is still running when the signal is sent.
constexpr int CHILD_STEP_LIMIT = 200000;

// Body of the forked child. A step number goes into the pipe only after both sets have returned,
// so an acknowledged step is one the store has reported as done. It leaves through _exit so that
// the copied test runner doesn't run its own exit handlers in the child.
[[noreturn]] void runWriteLoop(const std::string& path, int ackFd)
{
    KeyValueStore store(path);
    for (int i = 0; i < CHILD_STEP_LIMIT; ++i)
    {
        store.setString("entry" + std::to_string(i), stepValue(i, ENTRY_LENGTH));
        store.setString("latest", stepValue(i, LATEST_LENGTH));
        if (::write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i))
            ::_exit(1);
    }
    ::_exit(0);
}
} // namespace

TEST_F(KeyValueStoreTest, typedValuesRoundTripAsText)
{
    KeyValueStore store(_path);
    // The explicit length of 10 keeps the zero byte and "tail"; without it the string would end
    // after the five bytes of the accented word.
    const std::string bytes("caf\xC3\xA9\0tail", 10);
    store.setString("text", bytes);
    store.setString("empty", "");
    store.setBool("yes", true);
    store.setBool("no", false);
    // The smallest int is written as a subtraction because 2147483648 doesn't fit an int.
    store.setInteger("int", -2147483647 - 1);
    store.setFloat("float", 0.1f);
    store.setDouble("double", 0.1);
    store.setDouble("huge", 1e300);

    EXPECT_EQ(store.string("text", "x"), bytes);
    EXPECT_EQ(store.string("empty", "x"), "");
    EXPECT_TRUE(store.boolean("yes", false));
    EXPECT_FALSE(store.boolean("no", true));
    EXPECT_EQ(store.integer("int", 7), -2147483647 - 1);
    EXPECT_EQ(store.floating("float", 7.0f), 0.1f);
    EXPECT_EQ(store.doubleValue("double", 7.0), 0.1);
    EXPECT_EQ(store.doubleValue("huge", 7.0), 1e300);

    // The stored forms are the texts other readers rely on.
    EXPECT_EQ(store.string("yes"), "true");
    EXPECT_EQ(store.string("int"), "-2147483648");
    // Nine significant digits for a float and seventeen for a double are enough to read back the
    // identical value, which the exact comparisons above depend on.
    EXPECT_EQ(store.string("float"), "0.100000001");
    EXPECT_EQ(store.string("double"), "0.10000000000000001");
}

TEST_F(KeyValueStoreTest, absentOrUnparsableEntriesAnswerTheDefault)
{
    KeyValueStore store(_path);
    struct Case
    {
        std::string_view _text;
        bool _isBool;
        bool _isInt;
        bool _isNumber; // float and double
    };
    // Parsing is strict: the case must match, and spaces or trailing characters spoil the whole
    // text. 99999999999 is above the int limit of 2147483647, so it counts only as a floating
    // number.
    constexpr Case cases[] = {
        {"true", true, false, false},
        {"false", true, false, false},
        {"5", false, true, true},
        {"-12", false, true, true},
        {"2.5", false, false, true},
        {"1e3", false, false, true},
        {"", false, false, false},
        {"TRUE", false, false, false},
        {" 5", false, false, false},
        {"5 ", false, false, false},
        {"5x", false, false, false},
        {"abc", false, false, false},
        {"99999999999", false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._text);
        store.setString("key", std::string(c._text));
        // Each entry is read with two different defaults. Equal answers mean the text was parsed,
        // different ones mean the default came back: "5" gives 5 and 5, "abc" gives 1 and 2.
        EXPECT_EQ(store.boolean("key", true) == store.boolean("key", false), c._isBool);
        EXPECT_EQ(store.integer("key", 1) == store.integer("key", 2), c._isInt);
        EXPECT_EQ(store.floating("key", 1.0f) == store.floating("key", 2.0f), c._isNumber);
        EXPECT_EQ(store.doubleValue("key", 1.0) == store.doubleValue("key", 2.0), c._isNumber);
    }
    EXPECT_EQ(store.string("absent", "def"), "def");
    EXPECT_EQ(store.integer("absent", 42), 42);
    store.setInteger("five", 5);
    EXPECT_EQ(store.string("five", "def"), "5");
}

TEST_F(KeyValueStoreTest, valuesSurviveReopeningAndOverwriting)
{
    {
        KeyValueStore store(_path);
        store.setInteger("coins", 10);
        store.setInteger("coins", 11);
        store.setString("name", "tower");
    }
    // The first store has been destroyed by the end of the block above, so these values can only
    // come from the file.
    KeyValueStore reopened(_path);
    EXPECT_EQ(reopened.integer("coins"), 11);
    EXPECT_EQ(reopened.string("name"), "tower");
    reopened.flush();
    reopened.close();
    // close() isn't final: a read after it still answers from the stored data.
    EXPECT_EQ(reopened.string("name"), "tower");
}

TEST_F(KeyValueStoreTest, inMemoryStoreKeepsValuesWithoutAFile)
{
    KeyValueStore store(":memory:");
    store.setInteger("coins", 12);
    store.flush();
    EXPECT_EQ(store.integer("coins"), 12);
    EXPECT_TRUE(_log.empty());
    EXPECT_TRUE(fs::is_empty(_folder));
}

TEST_F(KeyValueStoreTest, killedWriterLosesNoCompletedSetAndTearsNothing)
{
    int ack[2];
    ASSERT_EQ(::pipe(ack), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(ack[0]);
        runWriteLoop(_path, ack[1]);
    }
    ::close(ack[1]);
    int lastAck = -1;
    int step = 0;
    // The loop ends at end of file, which comes once the child is dead and the parent has closed
    // its own write end. Reading on after the kill drains acknowledgements still in the pipe, so
    // lastAck can end above 150.
    while (::read(ack[0], &step, sizeof step) == static_cast<ssize_t>(sizeof step))
    {
        lastAck = step;
        if (lastAck == ACKS_BEFORE_KILL)
            ::kill(child, SIGKILL);
    }
    ::close(ack[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Rules out a child that stopped by itself, which would prove nothing about an interrupted
    // write.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GE(lastAck, ACKS_BEFORE_KILL);

    KeyValueStore store(_path);
    for (int i = 0; i <= lastAck; ++i)
        ASSERT_EQ(store.string("entry" + std::to_string(i)), stepValue(i, ENTRY_LENGTH)) << i;
    // The step after the last acknowledged one may or may not have completed,
    // but whatever is there is whole.
    const std::string next = store.string("entry" + std::to_string(lastAck + 1), "absent");
    EXPECT_TRUE(next == "absent" || next == stepValue(lastAck + 1, ENTRY_LENGTH));
    // Each step overwrites this one key after adding its entry, so the kill may have fallen on
    // either side of the last overwrite.
    const std::string latest = store.string("latest");
    EXPECT_TRUE(latest == stepValue(lastAck, LATEST_LENGTH) ||
                latest == stepValue(lastAck + 1, LATEST_LENGTH))
        << latest.size();
    EXPECT_TRUE(_log.empty());
}

TEST_F(KeyValueStoreTest, damagedFileIsMovedAsideAndAFreshOneStarted)
{
    struct Case
    {
        const char* _name;
        bool _validDatabaseFirst;
    };
    constexpr Case cases[] = {{"not a database", false}, {"damaged pages", true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        // Starts each case from an empty folder, so that exactly one file set aside can be
        // expected below.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        _log.clear();
        if (c._validDatabaseFirst)
        {
            KeyValueStore store(_path);
            // 400 values of 200 bytes make at least 80000 bytes, so the overwritten range, which
            // ends at byte 20480, lies inside the file.
            for (int i = 0; i < 400; ++i)
                store.setString("key" + std::to_string(i), std::string(200, 'v'));
            store.flush();
        }
        // The first case creates a file of pure junk. The second leaves the first 8192 bytes
        // intact, so the start still looks like a database and the damage sits further in.
        writeFile(_path, std::string(3 * 4096, '\xAB'), c._validDatabaseFirst ? 2 * 4096 : 0);
        const std::string damaged = readFile(_path);

        KeyValueStore store(_path);
        // In the second case key1 had a value before the damage; getting the default shows that
        // the new store starts empty.
        EXPECT_EQ(store.string("key1", "def"), "def");
        store.setInteger("fresh", 3);
        store.close();
        EXPECT_EQ(store.integer("fresh"), 3);

        const std::vector<fs::path> aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), damaged);
        ASSERT_EQ(_log.size(), 1u);
        EXPECT_NE(_log[0].find("damaged"), std::string::npos) << _log[0];
        EXPECT_NE(_log[0].find(aside[0].string()), std::string::npos) << _log[0];
    }
}

TEST_F(KeyValueStoreTest, unopenableStoreAnswersDefaultsAndWarnsOnce)
{
    // The parent folder doesn't exist, so the file can't be created. Sets are then dropped, and
    // the four calls below share a single warning.
    KeyValueStore store((_folder / "missing" / "store.sqlite").string());
    store.setInteger("coins", 5);
    EXPECT_EQ(store.integer("coins", 9), 9);
    store.flush();
    EXPECT_EQ(store.string("name", "def"), "def");
    EXPECT_EQ(_log.size(), 1u);
}

TEST_F(KeyValueStoreTest, setsFromSeveralThreadsAllLand)
{
    KeyValueStore store(_path);
    constexpr int THREADS = 4;
    constexpr int SETS = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back(
            [&store, t]
            {
                // The keys, such as "2/17", differ between threads, so each of the 200 sets must
                // be found afterwards. The default of -1 is never stored.
                for (int i = 0; i < SETS; ++i)
                    store.setInteger(std::to_string(t) + "/" + std::to_string(i), i);
            });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < THREADS; ++t)
        for (int i = 0; i < SETS; ++i)
            EXPECT_EQ(store.integer(std::to_string(t) + "/" + std::to_string(i), -1), i);
}

TEST_F(KeyValueStoreTest, processStoreLivesInTheWritableFolder)
{
    engine::Files& files = engine::Files::instance();
    const std::string previous = files.writablePath();
    files.setWritablePath(_folder.string());
    KeyValueStore& store = KeyValueStore::instance();
    // The store is shared by the whole process and may already be open elsewhere; closing it first
    // lets the next set open the file in the new folder.
    store.close();
    store.setBool("sound", true);
    // Closed again before the path is restored and TearDown deletes the folder.
    store.close();
    files.setWritablePath(previous);
    EXPECT_TRUE(fs::exists(_folder / "keyvalue.sqlite"));
    EXPECT_EQ(&store, &KeyValueStore::instance());
}
