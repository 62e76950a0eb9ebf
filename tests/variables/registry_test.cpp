/*
 * Checks the variable registry through its global state gVars: numbered slots hold the descriptors
 * and one character store holds the values back to back. Declaring a name takes the next slot and
 * the next free stretch of the store; setting and getting then find the slot by name and the
 * element by index. VarsTest starts the framework first, which already declares two date
 * variables, so test variables begin at number 3 and offset 18. The last tests start the modules
 * by hand to measure the memory booked for the store.
 */
#include <gtest/gtest.h>

#include "framework/core/startup.h"
#include "framework/core/text.h"
#include "framework/variables/vars.h"
#include "platform/errors.h"
#include "tests/variables/vars_fixture.h"

namespace {

using RegistryTest = VarsTest;

// Looks the descriptor up by name; an undeclared name ends the program instead of returning an
// empty VarDesc.
VarDesc Desc(const char* name) {
  VarDesc d;
  GET_DESC(name, d);
  return d;
}

// The short date takes 8 characters and the long one 10, so the two fill offsets 0 to 17.
TEST_F(RegistryTest, BuiltInDatesHoldTheStartDay) {
  EXPECT_EQ(V_GET("datum", 1), "15.06.24");
  EXPECT_EQ(V_GET("heute", 1), "15.06.2024");
  EXPECT_EQ(Desc("datum").Offset, 0);
  EXPECT_EQ(Desc("heute").Offset, 8);
  EXPECT_EQ(FIND_DESCNR("datum"), 1);
  EXPECT_EQ(FIND_DESCNR("heute"), 2);
}

// Offsets add up the totals before them: 18 + 2 = 20, then 3 * 32 = 96, then 2 * 9 = 18, then 9,
// which leaves the next free position at 143. Fresh elements read as the empty form of their type,
// not as raw blanks.
TEST_F(RegistryTest, DeclarationsTakeConsecutiveStorageFilledWithEmptyForms) {
  V_DEFINE("edit_n2|N2],edit_s32|S32[3],betrag|K5:2[2],summe|D2]");
  EXPECT_EQ(Desc("edit_n2").Offset, 18);
  EXPECT_EQ(Desc("edit_s32").Offset, 20);
  EXPECT_EQ(Desc("betrag").Offset, 20 + 96);
  EXPECT_EQ(Desc("summe").Offset, 20 + 96 + 18);
  EXPECT_EQ(gVars.nextFree, 20 + 96 + 18 + 9);
  EXPECT_EQ(FIND_VAR("summe"), 6);
  EXPECT_EQ(V_GET("edit_s32", 3), Spaces(32));
  EXPECT_EQ(V_GET("betrag", 2), "    0.00 ");
  EXPECT_EQ(V_GET("summe", 1), "     0.00");
}

// The item without a bar is passed over and b is still declared, but the empty item between the
// two commas ends the list before c.
TEST_F(RegistryTest, ListStopsAtAnEmptyItemAndSkipsItemsWithoutBar) {
  V_DEFINE("a|N2],ohne_strich,b|S3],,c|S3]");
  EXPECT_NE(FIND_VAR("a"), 0);
  EXPECT_NE(FIND_VAR("b"), 0);
  EXPECT_EQ(FIND_VAR("ohne_strich"), 0);
  EXPECT_EQ(FIND_VAR("c"), 0);
  // A trailing comma yields an empty last item, which is harmless because d has been declared by
  // then.
  V_DEFINE("d|L],");
  EXPECT_NE(FIND_VAR("d"), 0);
}

// Declaring keeps the first 20 of the 25 letters, while a lookup uses its argument uncut. The full
// name is therefore not found afterwards, and FIND_VAR reports a miss as 0 where FIND_DESCNR stops
// the program.
TEST_F(RegistryTest, NamesAreCutToTwentyAndComparedExactly) {
  const std::string full = "abcdefghijklmnopqrstuvwxy";
  V_DECLARE(full, "S4]");
  EXPECT_EQ(Desc("abcdefghijklmnopqrst").Name, "abcdefghijklmnopqrst");
  EXPECT_EQ(FIND_VAR("ABCDEFGHIJKLMNOPQRST"), 0);
  EXPECT_EQ(FIND_VAR(""), 0);
  EXPECT_EQ(FatalLine([&] { FIND_DESCNR(full); }), "FIND_DESCNR: Variable nicht gefunden: " + full);
}

// Lookup takes the first match, yet the second declaration still uses slot 4 and 5 characters of
// the store, from offset 18 + 2 = 20.
TEST_F(RegistryTest, SecondDeclarationOfANameIsShadowed) {
  V_DECLARE("x", "S2]");
  V_DECLARE("x", "S5]");
  EXPECT_EQ(Desc("x").Width, 2);
  EXPECT_EQ(gVars.slots[4].Width, 5);
  EXPECT_EQ(gVars.slots[4].Offset, 20);
}

TEST_F(RegistryTest, SetNormalisesAndStoresExactlyTheWidth) {
  V_DEFINE("s5|S5],n4|N4],b3|B3],nach|S3]");
  V_SET("s5", 1, "abc");
  EXPECT_EQ(V_GET("s5", 1), "abc  ");
  // Formatting leaves a B number that is too wide at full length; the cut to 3 characters happens
  // on storing. Without it the value would run into the next variable.
  V_SET("b3", 1, "12345");
  EXPECT_EQ(V_GET("b3", 1), "123");
  V_SET("nach", 1, "xyz");
  // The neighbour nach is set first so that an overrun of s5 would show up in it.
  V_SET("s5", 1, "a much longer text");
  EXPECT_EQ(V_GET("s5", 1), "a muc");
  EXPECT_EQ(V_GET("nach", 1), "xyz");
  V_SET("n4", 1, "  12");
  EXPECT_EQ(V_GETINT("n4", 1), 12);
  V_CLEAR("n4");
  EXPECT_EQ(V_GETINT("n4", 1), 0);
}

// Indexes count from 1, and anything below that, even -5, is treated as 1. Only the upper end is
// checked as an error.
TEST_F(RegistryTest, IndexZeroAndOneAddressTheFirstElement) {
  V_DECLARE("edit_s32", "S32[3]");
  V_SET("edit_s32", 0, "null");
  EXPECT_EQ(Trimmed(V_GET("edit_s32", 1)), "null");
  V_SET("edit_s32", -5, "minus");
  EXPECT_EQ(Trimmed(V_GET("edit_s32", 0)), "minus");
  V_SET("edit_s32", 3, "drei");
  EXPECT_EQ(Trimmed(VD_GET(Desc("edit_s32"), 3)), "drei");
  EXPECT_EQ(Trimmed(V_GET("edit_s32", 2)), "");
}

TEST_F(RegistryTest, ClearEmptiesEveryElement) {
  V_DECLARE("k", "K5:2[2]");
  V_SET("k", 1, "3");
  V_SET("k", 2, "-4");
  V_CLEAR("k");
  EXPECT_EQ(V_GET("k", 1), "    0.00 ");
  EXPECT_EQ(V_GET("k", 2), "    0.00 ");
}

// The message shows the position counted from 0, so index 12 appears as 11, right-aligned in five
// places. V_GETINT reports itself as V_GET because it reads through it.
TEST_F(RegistryTest, IndexBeyondCountIsFatal) {
  V_DECLARE("edit_s32", "S32[3]");
  V_DECLARE("keine", "S10[3");
  const VarDesc d = Desc("edit_s32");
  EXPECT_EQ(FatalLine([] { V_SET("edit_s32", 4, "x"); }), "V_SET: Index out of Range: edit_s32[    3]");
  EXPECT_EQ(FatalLine([] { V_GET("edit_s32", 12); }), "V_GET: Index out of Range: edit_s32[   11]");
  EXPECT_EQ(FatalLine([&] { VD_GET(d, 4); }), "VD_GET: Index out of Range: edit_s32[    3]");
  EXPECT_EQ(FatalLine([] { V_GETINT("edit_s32", 4); }), "V_GET: Index out of Range: edit_s32[    3]");
  // No elements at all: element 1 is out of range too, and position 0 is shown blank.
  EXPECT_EQ(FatalLine([] { V_SET("keine", 1, "x"); }), "V_SET: Index out of Range: keine[     ]");
}

// All five operations give the same message because they resolve the name through FIND_DESCNR.
TEST_F(RegistryTest, UndeclaredNamesAreFatalForEveryNamedOperation) {
  VarDesc d;
  for (const auto& op : std::vector<std::function<void()>>{
           [] { V_SET("fehlt", 1, "x"); }, [] { V_GET("fehlt", 1); }, [] { V_GETINT("fehlt", 1); },
           [] { V_CLEAR("fehlt"); }, [&] { GET_DESC("fehlt", d); }})
    EXPECT_EQ(FatalLine(op), "FIND_DESCNR: Variable nicht gefunden: fehlt");
}

TEST_F(RegistryTest, ThreeHundredVariablesFitAndTheNextIsFatal) {
  // Counting starts at 3 since the dates hold slots 1 and 2.
  for (int i = 3; i <= kVarSlots; ++i) V_DECLARE("v" + std::to_string(i), "L]");
  EXPECT_EQ(FIND_VAR("v300"), 300);
  const int before = gVars.nextFree;
  EXPECT_EQ(FatalLine([] { V_DECLARE("zuviel", "S5]"); }), "V_DECLARE: Zu viele Variablen: zuviel");
  // The slot check has to come before storage is reserved, or a refused variable would still use
  // up space.
  EXPECT_EQ(gVars.nextFree, before);
}

TEST_F(RegistryTest, StoreOverflowIsFatalAndWritesNothing) {
  V_DECLARE("gross", "S250[119]");  // 29750 characters behind the 18 of the dates
  V_DECLARE("rest", "S232]");       // exactly fills the store
  EXPECT_EQ(gVars.nextFree, kValueStoreSize);
  V_SET("rest", 1, "ende");
  EXPECT_EQ(FatalLine([] { V_DECLARE("mehr", "S1]"); }), "V_DECLARE: Variablenspeicher voll: mehr");
  // 255 * 200 is 51000, more than a signed 16-bit number holds. A total wrapped to that size would
  // be negative and seem to fit.
  EXPECT_EQ(FatalLine([] { V_DECLARE("riesig", "S255[200]"); }), "V_DECLARE: Variablenspeicher voll: riesig");
  EXPECT_EQ(gVars.store.size(), static_cast<std::size_t>(kValueStoreSize));
  EXPECT_EQ(Trimmed(V_GET("rest", 1)), "ende");
  EXPECT_EQ(FIND_VAR("mehr"), 0);
}

// A negative count must not move the next free position backwards: danach starts at 18, directly
// behind the dates.
TEST_F(RegistryTest, NegativeCountReservesNothing) {
  V_DECLARE("negativ", "S10[-3]");
  V_DECLARE("danach", "S2]");
  EXPECT_EQ(Desc("danach").Offset, 18);
  EXPECT_EQ(FatalLine([] { V_SET("negativ", 1, "x"); }), "V_SET: Index out of Range: negativ[     ]");
}

// What VELTOR's own start-up books on a fresh heap account, before VARS runs.
std::int64_t TakenByVeltor() {
  platform::HeadlessConsole probe;
  platform::SetCurrent(&probe);
  VeltorModuleStart({});
  StartModules("", "");
  return probe.Memory().Taken();
}

class VarsStartupTest : public FrameworkTest {
 protected:
  // A member initialiser runs while the fixture is constructed, before SetUp, so the measurement
  // on the probe console is finished before the test body starts its own modules.
  const std::int64_t beforeVars = TakenByVeltor();
};

TEST_F(VarsStartupTest, ExactlyEnoughMemoryBooksTheValueStore) {
  // The budget leaves room for the store and not one byte more, so free memory must end at 0.
  console.Memory().SetBudget(beforeVars + kValueStoreSize);
  VeltorModuleStart({});
  VarsModuleStart();
  StartModules("", "");
  EXPECT_EQ(console.Memory().FreeMemory(), 0);
  EXPECT_EQ(gVars.store.size(), static_cast<std::size_t>(kValueStoreSize));
  EXPECT_EQ(V_GET("heute", 1), Trimmed(gStartup.TodayLong));
}

TEST_F(VarsStartupTest, TooLittleMemoryStopsTheProgram) {
  console.Memory().SetBudget(beforeVars + kValueStoreSize - 1);
  // The stop waits for a key; this one is supplied in advance and must be gone afterwards.
  console.Key('x');
  try {
    Start();
    FAIL() << "expected the out-of-memory stop";
  } catch (const platform::ProgramExit& e) {
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_EQ(console.Output(),
            "Fehler beim Initialisieren der Speicherverwaltung: OUT OF MEMORY\r\nProgramm gestoppt!\r\n\r\n");
  EXPECT_EQ(console.KeysLeft(), 0u);
  // The refused booking takes nothing, so the account stays at what was booked before VARS.
  EXPECT_EQ(console.Memory().Taken(), beforeVars);
}

}  // namespace
