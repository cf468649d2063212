#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "game/solver/KeyTable.h"

namespace {

struct Record {
    uint32_t value;
    uint8_t tag;
};

// A key of 4 to 66 bytes whose bytes and length follow from its number.
solver::Key KeyNumbered(uint32_t number) {
    solver::Key key;
    std::mt19937 bytes(number);
    key.length = 4 + static_cast<int>(number % 63);
    for (int i = 0; i < key.length; ++i)
        key.bytes[i] = static_cast<uint8_t>(bytes());
    return key;
}

// Keys filed through many growths of the table are each found again, once, with the record
// last set for them and their own bytes; keys that differ only in length, or only in their
// last byte, are told apart.
TEST(KeyTableTest, EveryKeyFiledIsFoundAgainWithItsRecordAfterTheTableGrows) {
    constexpr uint32_t COUNT = 20'000;
    solver::KeyTable<Record> table(4);
    std::vector<uint32_t> handles;
    bool fresh = false;
    for (uint32_t n = 0; n < COUNT; ++n) {
        const solver::Key key = KeyNumbered(n);
        handles.push_back(table.Find(key, table.HashOf(key), {n, 1}, fresh));
        ASSERT_TRUE(fresh) << "key " << n;
        if (n % 3 == 0)
            table.Set(handles.back(), {n * 7, 2});
    }
    EXPECT_EQ(table.Count(), COUNT);
    for (uint32_t n = 0; n < COUNT; ++n) {
        const solver::Key key = KeyNumbered(n);
        ASSERT_EQ(table.Find(key, table.HashOf(key), {0, 0}, fresh), handles[n]) << "key " << n;
        EXPECT_FALSE(fresh);
        const Record record = table.Get(handles[n]);
        EXPECT_EQ(record.value, n % 3 == 0 ? n * 7 : n) << "key " << n;
        EXPECT_EQ(record.tag, n % 3 == 0 ? 2 : 1) << "key " << n;
        solver::Key copy;
        table.CopyKey(handles[n], copy);
        ASSERT_EQ(copy.length, key.length);
        EXPECT_TRUE(
            std::equal(key.bytes.begin(), key.bytes.begin() + key.length, copy.bytes.begin()))
            << "key " << n;
    }
    EXPECT_EQ(table.Count(), COUNT);

    solver::Key shorter = KeyNumbered(5);
    --shorter.length;
    solver::Key changed = KeyNumbered(5);
    changed.bytes[changed.length - 1] ^= 1;
    for (const solver::Key& other : {shorter, changed}) {
        EXPECT_NE(table.Find(other, table.HashOf(other), {0, 0}, fresh), handles[5]);
        EXPECT_TRUE(fresh);
    }
}

// With one hash for every key (slot and tag alike, and no growth to place them anew), keys are
// told apart by their bytes alone.
TEST(KeyTableTest, KeysOfOneHashAreToldApartByTheirBytes) {
    constexpr uint64_t HASH = 0x1234'5678'0000'002Aull;
    solver::KeyTable<Record> table(64);
    bool fresh = false;
    std::vector<uint32_t> handles;
    for (uint32_t n = 0; n < 40; ++n) {
        handles.push_back(table.Find(KeyNumbered(n), HASH, {n, 0}, fresh));
        EXPECT_TRUE(fresh) << "key " << n;
    }
    for (uint32_t n = 0; n < 40; ++n) {
        EXPECT_EQ(table.Find(KeyNumbered(n), HASH, {0, 0}, fresh), handles[n]) << "key " << n;
        EXPECT_FALSE(fresh) << "key " << n;
        EXPECT_EQ(table.Get(handles[n]).value, n);
    }
}

}  // namespace
