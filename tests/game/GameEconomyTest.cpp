/*
 * Pins the numbers behind the game's economy: unit values and prices per level, the finals after
 * bonuses, and the limits, rewards and waits of the rounds. A typical test picks the unit system,
 * writes levels into a Game or raises them, calls the matching update and reads the derived field
 * back. The unit system must come first, because it changes how big numbers multiply and so
 * changes the digits. Big numbers are mostly compared as full decimal text, so a changed rounding,
 * table entry or order of multiplications can show up as a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TrillionNumber.h"
#include "game/Game.h"
#include "tests/game/GameTestFixture.h"

// Expected big numbers of the tables below come from an independent model of
// the single-precision growth and of the big number's float multiplication.

namespace
{
// The two systems agree on small numbers and drift apart as multiplications pile up: hero health
// is 786 in both at level 101, but differs from the fifth digit on at level 999.
constexpr UnitSeparatorType BOTH_SYSTEMS[] = {UnitSeparatorType::English,
                                              UnitSeparatorType::Japanese};

// Picks the column for the system under test. Anything but English takes the Japanese text, so a
// third system would need its own column here and in the case structs.
const char* expectedIn(UnitSeparatorType system, const char* english, const char* japanese)
{
    return system == UnitSeparatorType::English ? english : japanese;
}

enum class Raw
{
    HeroHp,
    HeroAttack,
    HeroPrice,
    SoldierHp,
    SoldierAttack,
    SoldierPrice,
};

// One expected raw value at one level, as text because the larger ones are far beyond 64 bits. The
// level is the one reached, not the count of raises: for a hero the two differ by one.
struct RawCase
{
    Raw _value;
    int _type;
    long _level;
    const char* _english;
    const char* _japanese;
};

// Levels on each side of the tabled levels, the tenth and hundredth steps and
// the switch to the late rate at level 1000.
constexpr RawCase RAW_CASES[] = {
    {Raw::HeroHp, 0, 1, "6", "6"},
    {Raw::HeroHp, 0, 10, "65", "65"},
    {Raw::HeroHp, 0, 11, "66", "66"},
    {Raw::HeroHp, 0, 20, "83", "83"},
    {Raw::HeroHp, 0, 100, "764", "764"},
    {Raw::HeroHp, 0, 101, "786", "786"},
    {Raw::HeroHp, 0, 999, "521909316737229", "521936693426580"},
    {Raw::HeroHp, 0, 1000, "530259865805024", "530287680521405"},
    {Raw::HeroHp, 0, 1010, "574889339882854", "574924052892067"},
    {Raw::HeroHp, 0, 1100, "1149536352440336", "1156838984851807"},
    {Raw::HeroAttack, 0, 1, "2", "2"},
    {Raw::HeroAttack, 0, 10, "33", "33"},
    {Raw::HeroAttack, 0, 11, "33", "33"},
    {Raw::HeroAttack, 0, 20, "34", "34"},
    {Raw::HeroAttack, 0, 100, "240", "240"},
    {Raw::HeroAttack, 0, 101, "247", "247"},
    {Raw::HeroAttack, 0, 999, "156532131846637", "156552079171729"},
    {Raw::HeroAttack, 0, 1000, "159036645956183", "159056912438476"},
    {Raw::HeroAttack, 0, 1010, "172417602627535", "172444957643363"},
    {Raw::HeroAttack, 0, 1100, "346874094836687", "346982257226970"},
    {Raw::HeroPrice, 0, 1, "3", "3"},
    {Raw::HeroPrice, 0, 10, "92", "92"},
    {Raw::HeroPrice, 0, 11, "95", "95"},
    {Raw::HeroPrice, 0, 20, "140", "140"},
    {Raw::HeroPrice, 0, 100, "6215", "6215"},
    {Raw::HeroPrice, 0, 101, "6463", "6463"},
    {Raw::HeroPrice, 0, 999, "27004564730123095428084", "27128657462808678349831"},
    {Raw::HeroPrice, 0, 1000, "28704852308120849440053", "28837762880965225045866"},
    {Raw::HeroPrice, 0, 1010, "31928352611856312332525", "32082341359518982149846"},
    {Raw::HeroPrice, 0, 1100, "82191462504108241699325", "82659309197617221995060"},
    {Raw::SoldierHp, 0, 0, "78", "78"},
    {Raw::SoldierHp, 0, 1, "78", "78"},
    {Raw::SoldierHp, 0, 2, "101", "101"},
    {Raw::SoldierHp, 0, 10, "352", "352"},
    {Raw::SoldierHp, 0, 11, "369", "369"},
    {Raw::SoldierHp, 0, 20, "595", "595"},
    {Raw::SoldierHp, 0, 100, "45799", "45945"},
    {Raw::SoldierHp, 0, 1000, "65033441609717451621932374", "66503483435939354097713398"},
    {Raw::SoldierHp, 0, 1010, "70180543432974920685127834", "71771307436663471510817696"},
    {Raw::SoldierHp, 0, 1100, "136624406712570917385781928", "139781540295406429285907351"},
    {Raw::SoldierAttack, 0, 0, "50", "50"},
    {Raw::SoldierAttack, 0, 1, "50", "50"},
    {Raw::SoldierAttack, 0, 2, "65", "65"},
    {Raw::SoldierAttack, 0, 10, "226", "226"},
    {Raw::SoldierAttack, 0, 11, "237", "237"},
    {Raw::SoldierAttack, 0, 20, "397", "397"},
    {Raw::SoldierAttack, 0, 100, "44892", "44985"},
    {Raw::SoldierAttack, 0, 1000, "4462854701827538658853070007", "4560019917990470887026616555"},
    {Raw::SoldierAttack, 0, 1010, "4783809604715442769729940142", "4896710405273862956210702254"},
    {Raw::SoldierAttack, 0, 1100, "8890194019178267653570249772", "9168795557001819668244946181"},
    {Raw::SoldierPrice, 0, 0, "13", "13"},
    {Raw::SoldierPrice, 0, 1, "20", "20"},
    {Raw::SoldierPrice, 0, 2, "28", "28"},
    {Raw::SoldierPrice, 0, 10, "127", "127"},
    {Raw::SoldierPrice, 0, 11, "132", "132"},
    {Raw::SoldierPrice, 0, 20, "197", "197"},
    {Raw::SoldierPrice, 0, 100, "8893", "8898"},
    {Raw::SoldierPrice, 0, 1000, "40845301448247723436063", "41044389229495930803273"},
    {Raw::SoldierPrice, 0, 1010, "44902874181241070584614", "45127710855537780097678"},
    {Raw::SoldierPrice, 0, 1100, "104148500410069809869125", "104736992745739682595766"},
    {Raw::SoldierHp, 26, 0, "1116346765872000000000000000000000000000",
     "1116346765872000000000000000000000000000"},
    {Raw::SoldierHp, 26, 1, "1116346765872000000000000000000000000000",
     "1116346765872000000000000000000000000000"},
    {Raw::SoldierHp, 26, 2, "1451250794632600000000000000000000000000",
     "1451250695633600000000000000000000000000"},
    {Raw::SoldierHp, 26, 10, "5143053754206241373341962731520000000000",
     "5143053784813938318076005970632704000000"},
    {Raw::SoldierHp, 26, 11, "5400206440915552441008059867095000000000",
     "5400206074044631233979786268163939159999"},
    {Raw::SoldierHp, 26, 20, "8770335849091219182516356195322939034272",
     "8776417433159506406199533961069601877460"},
    {Raw::SoldierHp, 26, 100, "687325108586092914547328938209175583968759",
     "688224557502027669293641838067334067737418"},
    {Raw::SoldierHp, 26, 1000, "977185624882213654504514751580973523346605320498011312817732411",
     "996502155052191320250498247843557093676657372410538729022238017"},
    {Raw::SoldierHp, 26, 1010, "1048839593008686748491555713853171408063873036016785034946579283",
     "1075442261470518186689905060828934562663805939742399138866931861"},
    {Raw::SoldierHp, 26, 1100, "1958909132038550750801039165219255093848015125901562823145180387",
     "2094610524661972511455756296051744552351341129970128524014335497"},
    {Raw::SoldierAttack, 26, 0, "179442662399999900000000000000000000000",
     "179442662399999900000000000000000000000"},
    {Raw::SoldierAttack, 26, 1, "179442662399999900000000000000000000000",
     "179442662399999900000000000000000000000"},
    {Raw::SoldierAttack, 26, 2, "233274461118998870000000000000000000000",
     "233275461079999869200000000000000000000"},
    {Raw::SoldierAttack, 26, 10, "826695907734013059268314125697024000000",
     "826699451472420831365185990582295521600"},
    {Raw::SoldierAttack, 26, 11, "868029702119712711230729831981874199000",
     "868034424046037872933405290111010257671"},
    {Raw::SoldierAttack, 26, 20, "1474838104414712389249344678423967618742",
     "1474854017045180736379863488951979136221"},
    {Raw::SoldierAttack, 26, 100, "170595134819727234300737755891458954636517",
     "171027420783132424279243080432430640174721"},
    {Raw::SoldierAttack, 26, 1000,
     "16952978243898034442603330430318354418899176414435141190698739464",
     "17343514752165850197150966349241630786141604520417698467555596670"},
    {Raw::SoldierAttack, 26, 1010,
     "18199063925668214278366190575942835400669050377750709080597542693",
     "18617255639611866152111836804660595527112028772613139079635849078"},
    {Raw::SoldierAttack, 26, 1100,
     "34011621436532630820278042313109376382716084901745513468657596134",
     "34795278311328655621038847056334737289906880407619350510918415859"},
    {Raw::SoldierPrice, 26, 0, "7953905768620334000000000000000000000000",
     "7953905768620334000000000000000000000000"},
    {Raw::SoldierPrice, 26, 1, "12726249229792534400000000000000000000000",
     "12726249229792534400000000000000000000000"},
    {Raw::SoldierPrice, 26, 2, "18071273906305398848000000000000000000000",
     "18071273906305398848000000000000000000000"},
    {Raw::SoldierPrice, 26, 10, "85055907188854058484615333242224000000000",
     "85055911722075452711127781360901038800000"},
    {Raw::SoldierPrice, 26, 11, "88458142475408219822998946571911959000000",
     "88458148190958470819172892613336980352000"},
    {Raw::SoldierPrice, 26, 20, "135583642505759388150892907089793882819701",
     "135586128141670845763578048430379635444136"},
    {Raw::SoldierPrice, 26, 100, "6461410414904055178295351787714030066631148",
     "6461562994410880102615802600328463059820248"},
    {Raw::SoldierPrice, 26, 1000, "29699248235254418642340240257974413462960510287072834424725055",
     "29841147056282602325120392220475171596858520848268827833057704"},
    {Raw::SoldierPrice, 26, 1010, "32648935065262564237517738827185465305938269069980588465650194",
     "32809374201150349737984485260313524303235541495496531802727901"},
    {Raw::SoldierPrice, 26, 1100, "75701538620065891592117329609411820374828033711001654945518194",
     "76140771853292455687193479680569966726199761776233284937703432"},
};

std::string rawValue(const Game& game, const RawCase& row)
{
    switch (row._value)
    {
    case Raw::HeroHp:
        return game._rawHeroHP.toNumString();
    case Raw::HeroAttack:
        return game._rawHeroAttack.toNumString();
    case Raw::HeroPrice:
        return game._rawHeroPrice.toNumString();
    case Raw::SoldierHp:
        return game._rawSoldierHP[row._type].toNumString();
    case Raw::SoldierAttack:
        return game._rawSoldierAttack[row._type].toNumString();
    case Raw::SoldierPrice:
        return game._rawSoldierPrice[row._type].toNumString();
    }
    // Reached only by a value outside the enumerators; the empty text matches no row, so the check
    // fails instead of passing unnoticed.
    return {};
}

// Decides which raise a row needs. A new hero value left out of this list would be raised as a
// soldier and then read from a hero field that was never raised.
bool isHero(Raw value)
{
    return value == Raw::HeroHp || value == Raw::HeroAttack || value == Raw::HeroPrice;
}

enum class Price
{
    Magic,
    Summon,
};

// One expected price. Unlike the level of a RawCase, this one is written straight into the game,
// so no raises are replayed to reach it.
struct PriceCase
{
    Price _kind;
    int _index;
    int _level;
    const char* _english;
    const char* _japanese;
};

// The first rows can be followed by hand. Magic 0 multiplies by 3.7 per level: 300, 1110, 4107,
// then 15195.9 cut to 15195. Summon 0 multiplies by 2.4: 20000, 48000, 115200. Both systems give
// the same text there; the rows at high levels are where the two columns part.
constexpr PriceCase PRICE_CASES[] = {
    {Price::Magic, 0, 0, "300", "300"},
    {Price::Magic, 0, 1, "1110", "1110"},
    {Price::Magic, 0, 2, "4107", "4107"},
    {Price::Magic, 0, 3, "15195", "15195"},
    {Price::Magic, 0, 25, "48098631455114048", "48098632264224871"},
    {Price::Magic, 11, 40, "13366231225549369496513672639", "13366234349043244325259098106"},
    {Price::Magic, 13, 60, "12362418571674961192454257811608113993448385",
     "12362420814490123616521883049698611306715979"},
    {Price::Magic, 12, 7, "100000000", "100000000"},
    {Price::Summon, 0, 0, "20000", "20000"},
    {Price::Summon, 0, 1, "48000", "48000"},
    {Price::Summon, 0, 2, "115200", "115200"},
    {Price::Summon, 4, 30, "76464262846128360788030066", "76464291232885952873489908"},
    {Price::Summon, 2, 90, "9934888661833251577812857136780655827032944",
     "9934897943996159612143802397274391219381444"},
};
} // namespace

TEST_F(GameTest, rawValuesFollowTheTablesAndGrowthInBothUnitSystems)
{
    for (UnitSeparatorType system : BOTH_SYSTEMS)
    {
        TrillionNumber::init(system);
        for (const RawCase& row : RAW_CASES)
        {
            SCOPED_TRACE(testing::Message() << "system " << static_cast<int>(system) << " value "
                                            << static_cast<int>(row._value) << " type " << row._type
                                            << " level " << row._level);
            Game game(store());
            // A hero starts at level 1 and a soldier at level 0. Level 11 is thus ten raises for
            // the hero and eleven for a soldier; the first-level rows raise by zero and still
            // expect filled values.
            if (isHero(row._value))
                game.levelUpHero(row._level - 1);
            else
                game.levelUpSoldier(row._type, row._level);
            EXPECT_EQ(rawValue(game, row), expectedIn(system, row._english, row._japanese));
        }
    }
}

// One game serves both passes. The magic 0 rows climb from level 0 to 25 and the second pass
// starts again at 0, so an update has to derive the price from the level alone and not build on
// the price it left before.
TEST_F(GameTest, magicAndSummonPricesGrowPerLevelInBothUnitSystems)
{
    for (UnitSeparatorType system : BOTH_SYSTEMS)
    {
        TrillionNumber::init(system);
        for (const PriceCase& row : PRICE_CASES)
        {
            SCOPED_TRACE(testing::Message() << "system " << static_cast<int>(system) << " index "
                                            << row._index << " level " << row._level);
            std::string price;
            if (row._kind == Price::Magic)
            {
                _game._magicLevels[row._index] = row._level;
                _game.updateMagicPrice(row._index);
                price = _game._magicPrices[row._index].toNumString();
            }
            else
            {
                _game._summonLevels[row._index] = row._level;
                _game.updateSummonPrice(row._index);
                price = _game._summonPrices[row._index].toNumString();
            }
            EXPECT_EQ(price, expectedIn(system, row._english, row._japanese));
        }
    }
}

TEST_F(GameTest, rawValuesMatchTheWorkedExamples)
{
    constexpr std::pair<long, const char*> heroHp[] = {
        {10, "65"}, {11, "66"}, {12, "67"}, {20, "83"}};
    for (auto [level, expected] : heroHp)
    {
        SCOPED_TRACE(level);
        Game game(store());
        game.levelUpHero(level - 1);
        // The level is checked as well, since neighbouring levels can share a value: hero attack
        // is 33 at both 10 and 11.
        EXPECT_EQ(game._heroLevel, level);
        EXPECT_EQ(game._rawHeroHP.toNumString(), expected);
    }
    // Levels 0 and 1 share their health, but the price already moves: 13 x 1.6 = 20.8, cut to 20.
    // Level 2 brings the first growth in health, 78 x 1.3 = 101.4, cut to 101.
    constexpr std::tuple<long, const char*, const char*> soldier[] = {
        {0, "78", "13"}, {1, "78", "20"}, {2, "101", "28"}, {3, "129", "37"}};
    for (auto [level, hp, price] : soldier)
    {
        SCOPED_TRACE(level);
        Game game(store());
        game.levelUpSoldier(0, level);
        EXPECT_EQ(game._soldierLevels[0], level);
        EXPECT_EQ(game._rawSoldierHP[0].toNumString(), hp);
        EXPECT_EQ(game._rawSoldierPrice[0].toNumString(), price);
    }
}

// A raise of several levels in one call, as a load replays it, must land on the
// values of raising one level at a time, whatever level it starts from.
TEST_F(GameTest, multiLevelRaisesEqualSingleRaises)
{
    // Each pair touches a point where the growth changes: four pass or start at level 10, and 995
    // to 1012 passes the late rate at 1000. A single call that applied one rate to the whole
    // stretch would go wrong there.
    constexpr std::pair<long, long> raises[] = {{1, 15}, {5, 12}, {9, 11}, {10, 30}, {995, 1012}};
    for (auto [from, to] : raises)
    {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        Game stepwise(store());
        Game atOnce(store());
        stepwise.levelUpHero(from - 1);
        atOnce.levelUpHero(from - 1);
        // From 9 to 11 this makes two calls, for levels 9 and 10, against one call of two below.
        for (long level = from; level < to; ++level)
            stepwise.levelUpHero(1);
        atOnce.levelUpHero(to - from);
        EXPECT_EQ(atOnce._heroLevel, to);
        EXPECT_EQ(atOnce._rawHeroHP, stepwise._rawHeroHP);
        EXPECT_EQ(atOnce._rawHeroAttack, stepwise._rawHeroAttack);
        EXPECT_EQ(atOnce._rawHeroPrice, stepwise._rawHeroPrice);

        constexpr int type = 3;
        // Starting from level 0, a raise of from lands on from, where the hero needed one fewer.
        stepwise.levelUpSoldier(type, from);
        atOnce.levelUpSoldier(type, from);
        for (long level = from; level < to; ++level)
            stepwise.levelUpSoldier(type, 1);
        atOnce.levelUpSoldier(type, to - from);
        EXPECT_EQ(atOnce._soldierLevels[type], to);
        EXPECT_EQ(atOnce._rawSoldierHP[type], stepwise._rawSoldierHP[type]);
        EXPECT_EQ(atOnce._rawSoldierAttack[type], stepwise._rawSoldierAttack[type]);
        EXPECT_EQ(atOnce._rawSoldierPrice[type], stepwise._rawSoldierPrice[type]);
    }
}

namespace
{
// Expected values after updateArmyValue for one system, with or without bonuses. Entry i of an
// array belongs to type FINALS_TYPES[i] at level FINALS_LEVELS[i], so these orders must stay in
// step, and a fourth type means widening the arrays here too.
struct FinalsCase
{
    UnitSeparatorType _system;
    bool _bonuses;
    const char* _heroHp;
    const char* _heroAttack;
    // Floats are written out to their stored digits because the test compares them exactly:
    // 1.0099999904632568 is 1.01 held in single precision.
    float _heroSpeed;
    // Soldier types 0, 5 and 26, at levels 12, 30 and 1.
    std::array<const char*, 3> _hp;
    std::array<const char*, 3> _attack;
    std::array<const char*, 3> _price;
    std::array<float, 3> _speed;
    std::array<float, 3> _interval;
};

constexpr std::array<int, 3> FINALS_TYPES{0, 5, 26};
constexpr std::array<long, 3> FINALS_LEVELS{12, 30, 1};

// The plain row shows what the bonuses change. Speeds grow by 1.15 (0.4 to 0.46), intervals are
// divided by 1.1 (80 to 72.727) and soldier prices fall to about 1/1.15 (137 to 119). Type 26's
// plain health and price equal its raw rows at level 1, while its attack is already 1.02 times the
// raw one.
const FinalsCase FINALS_CASES[] = {
    {UnitSeparatorType::English,
     false,
     "93",
     "39",
     1.0099999904632568f,
     {"387", "31691213", "1116346765872000000000000000000000000000"},
     {"252", "20882097", "183031515647999898000000000000000000000"},
     {"137", "28854828", "12726249229792534400000000000000000000000"},
     {1.0f, 0.9099999666213989f, 0.4000000059604645f},
     {5.900000095367432f, 9.399999618530273f, 80.0f}},
    {UnitSeparatorType::English,
     true,
     "321",
     "67888039180322617767200000000007745517",
     1.1614999771118164f,
     {"1322", "108383947", "3817905939282240000000000000000000000000"},
     {"1233", "101910925", "893263673425297602200000000000000000000"},
     {"119", "25090328", "11065520720819159694826000000000000000000"},
     {1.149999976158142f, 1.0464999675750732f, 0.46000000834465027f},
     {5.3636369705200195f, 8.545454978942871f, 72.72727966308594f}},
    {UnitSeparatorType::Japanese,
     true,
     "321",
     "67888183570438006912462985216007834781",
     1.1614999771118164f,
     {"1322", "108464483", "3817905939438255201600000000000000000000"},
     {"1233", "102032821", "893265573295184301479776016000000000000"},
     {"119", "25099562", "11065651521546549826026080000000000000000"},
     {1.149999976158142f, 1.0464999675750732f, 0.46000000834465027f},
     {5.3636369705200195f, 8.545454978942871f, 72.72727966308594f}},
};

// Writes levels and counts and recalculates nothing, so updateArmyValue must follow before a final
// value is read. Health and attack get different levels, 3 and 2 from magic, 2 and 1 from items,
// so that mixing up their indices would change the results.
void setBonuses(Game& game)
{
    game._magicLevels[MAGIC_SPAWN_PACE] = 4;
    game._magicLevels[MAGIC_SPEED] = 2;
    game._magicLevels[MAGIC_HP] = 3;
    game._magicLevels[MAGIC_ATTACK] = 2;
    game._magicLevels[MAGIC_SOLDIER_SHARE] = 3;
    game._itemLevels[ITEM_ATTACK] = 1;
    game._itemLevels[ITEM_HP] = 2;
    game._itemLevels[ITEM_SPAWN_PACE] = 2;
    game._itemLevels[ITEM_SPEED] = 1;
    game._itemLevels[ITEM_SOLDIER_DISCOUNT] = 3;
    game._resetCount = 9;
    game._movieAdsHeroLevel = 4;
}
} // namespace

// Every bonus at once: magics, items, nine new rounds, the movie level and the
// hero's share of the soldiers' attack.
TEST_F(GameTest, finalsApplyEveryBonus)
{
    for (const FinalsCase& row : FINALS_CASES)
    {
        SCOPED_TRACE(testing::Message()
                     << "system " << static_cast<int>(row._system) << " bonuses " << row._bonuses);
        TrillionNumber::init(row._system);
        Game game(store());
        game.levelUpHero(24);
        for (std::size_t i = 0; i < FINALS_TYPES.size(); ++i)
            game.levelUpSoldier(FINALS_TYPES[i], FINALS_LEVELS[i]);
        if (row._bonuses)
            setBonuses(game);
        // Runs after the raises and the bonuses because the hero's attack takes its share from the
        // soldiers' attack, which both change.
        game.updateArmyValue();

        EXPECT_EQ(game._heroHP.toNumString(), row._heroHp);
        EXPECT_EQ(game._heroAttack.toNumString(), row._heroAttack);
        // The soldier discount leaves the hero alone: with or without bonuses, the hero's final
        // price equals the raw one.
        EXPECT_EQ(game._heroPrice, game._rawHeroPrice);
        EXPECT_EQ(game._heroSpeed, row._heroSpeed);
        for (std::size_t i = 0; i < FINALS_TYPES.size(); ++i)
        {
            const int type = FINALS_TYPES[i];
            SCOPED_TRACE(type);
            EXPECT_EQ(game._soldierHP[type].toNumString(), row._hp[i]);
            EXPECT_EQ(game._soldierAttack[type].toNumString(), row._attack[i]);
            EXPECT_EQ(game._soldierPrice[type].toNumString(), row._price[i]);
            EXPECT_EQ(game._soldierSpeeds[type], row._speed[i]);
            EXPECT_EQ(game._soldierIntervals[type], row._interval[i]);
        }
    }
}

TEST_F(GameTest, levelPartsOfSpeedAndIntervalStepAndStopAtLevel250)
{
    // Rows sit on both sides of a step: 21 and 22 for speed, 29 and 30 for the interval. At 250
    // the speed has gained 0.2 and the interval has lost 1.2, and level 1000 still returns the
    // same.
    constexpr std::tuple<long, float, float> cases[] = {
        {1, 1.0f, 5.9f},   {21, 1.0f, 5.9f},  {22, 1.01f, 5.9f},  {29, 1.01f, 5.9f},
        {30, 1.01f, 5.8f}, {250, 1.2f, 4.7f}, {1000, 1.2f, 4.7f},
    };
    for (auto [level, heroSpeed, interval] : cases)
    {
        SCOPED_TRACE(level);
        EXPECT_FLOAT_EQ(_game.calHeroSpeed(level), heroSpeed);
        EXPECT_FLOAT_EQ(_game.calSoldierAppearRate(0, level), interval);
    }
    // EXPECT_FLOAT_EQ above forgives a few units in the last place; these two ask for the exact
    // float on each side of the step at 30, so a sum that drifts slightly fails.
    EXPECT_EQ(_game.calSoldierAppearRate(0, 29), 5.9f);
    EXPECT_EQ(_game.calSoldierAppearRate(0, 30), 5.8f);
}

TEST_F(GameTest, birthFloorIsCappedBelowTheTopOfAChosenTower)
{
    // Uncapped, the floor is 10 x level + 1. The cap does not hold the highest floor reached but
    // falls back below it: in tower 0 level 4 gives 41, while level 5 would give 51 and gets 31.
    // Tower 1 does the same between 71 and 61.
    constexpr std::tuple<int, int, int> cases[] = {
        // magic 1 level, current tower, birth floor
        {0, 0, 1},
        {4, 0, 41},
        {5, 0, 31},
        {7, 1, 71},
        {8, 1, 61},
        {30, 7, 261},
        // No tower chosen (after an escape or a clear): nothing to cap against.
        {6, -1, 61},
        // Nor is there past the last tower.
        {6, 8, 61},
    };
    for (auto [level, tower, expected] : cases)
    {
        SCOPED_TRACE(testing::Message() << level << " in " << tower);
        _game._magicLevels[MAGIC_BIRTH_FLOOR] = level;
        _game._currTower = tower;
        _game.updateBirthFloor();
        EXPECT_EQ(_game._birthFloor, expected);
    }
}

TEST_F(GameTest, heroLimitGrowsWithMagicAndWhileTheFourthSummonLasts)
{
    // The limit is 5 plus 2 per magic level, so level 3 gives 11. The summon counts while its time
    // is above zero: level 1 adds nothing at 0.0 and 50 at 1.0, for 61. The last row adds 63 for
    // summon level 2 with item level 3.
    constexpr std::tuple<int, int, float, int, int> cases[] = {
        // magic 0, summon 3 level, its active time, item 21, limit
        {0, 0, 0.0f, 0, 5},  {3, 0, 0.0f, 0, 11},  {3, 1, 0.0f, 0, 11},
        {3, 1, 1.0f, 0, 61}, {3, 2, 30.0f, 3, 74},
    };
    for (auto [magic, summon, active, item, expected] : cases)
    {
        SCOPED_TRACE(testing::Message() << magic << " " << summon << " " << active << " " << item);
        _game._magicLevels[MAGIC_HERO_LIMIT] = magic;
        _game._summonLevels[SUMMON_HERO_LIMIT] = summon;
        _game._summonActiveTimes[SUMMON_HERO_LIMIT] = active;
        _game._itemLevels[ITEM_SUMMON_HERO_LIMIT] = item;
        _game.updateMaxHero();
        EXPECT_EQ(_game._maxHeroes, expected);
    }
}

TEST_F(GameTest, resetNeedsTenMoreFloorsPerRoundAndPaysADiamondPerTenFloors)
{
    // With 50 floors counted for tower 0, tower 1 floor 2 is floor 52 overall. The first reset
    // needs 12 and each one done adds ten, so after four resets 52 is enough and 51 is not. The
    // reward is the whole tens: 52 pays 5.
    constexpr std::tuple<int, int, int, bool, int> cases[] = {
        // top tower, top floor, resets done, can reset, reward
        {0, 12, 0, true, 1}, {0, 11, 0, false, 1}, {1, 1, 4, false, 5},
        {1, 2, 4, true, 5},  {8, 1, 0, true, 128},
    };
    for (auto [topTower, floor, resets, expected, reward] : cases)
    {
        SCOPED_TRACE(testing::Message() << topTower << " " << floor << " " << resets);
        _game._topTower = topTower;
        _game._currTopFloor = floor;
        _game._resetCount = resets;
        // canReset also fills _resetReward, even when it answers no: the third row is refused and
        // still expects 5 after the 1 before it. The reward has to be read after this call.
        EXPECT_EQ(_game.canReset(), expected);
        EXPECT_EQ(_game._resetReward, reward);
    }
}

TEST_F(GameTest, resetAllUnitReturnsToFirstLevels)
{
    // A second game whose soldiers never leave level 0 supplies the values a reset must return to;
    // the hero is checked against fixed numbers instead.
    Game fresh(store());
    fresh.levelUpHero(0);
    _game.levelUpHero(40);
    for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
    {
        fresh.levelUpSoldier(type, 0);
        _game.levelUpSoldier(type, 25);
    }
    _game.resetAllUnit();
    EXPECT_EQ(_game._heroLevel, 1);
    EXPECT_EQ(_game._rawHeroHP.toNumString(), "6");
    EXPECT_EQ(_game._rawHeroAttack.toNumString(), "2");
    EXPECT_EQ(_game._rawHeroPrice.toNumString(), "3");
    for (int type = 0; type < SOLDIER_TYPE_COUNT; ++type)
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(_game._soldierLevels[type], 0);
        EXPECT_EQ(_game._rawSoldierHP[type], fresh._rawSoldierHP[type]);
        EXPECT_EQ(_game._rawSoldierAttack[type], fresh._rawSoldierAttack[type]);
        // At level 0 no growth has been applied, so the price is the base table's own text, digit
        // for digit; for type 0 that is 13.
        EXPECT_EQ(_game._rawSoldierPrice[type].toNumString(), SOLDIER_PRICE_BASE[type]);
    }
}

TEST_F(GameTest, diamondVideoWaitsTenMinutesOnTheGameClock)
{
    _game._movieGetDiamondTime = 1000;
    _game._clockBase = 1500;
    // The clock is base plus elapsed, cut to whole seconds, and the wait is 1000 + 600 less that.
    // At 99.9 the clock reads 1599 and one second is left; at 250.5 it reads 1750 and the wait
    // goes to -150, not clamped at zero. A wait of exactly 0 no longer counts as pending.
    constexpr std::tuple<float, long, bool> cases[] = {
        {0.0f, 100, true}, {99.9f, 1, true}, {100.0f, 0, false}, {250.5f, -150, false}};
    for (auto [elapsed, wait, pending] : cases)
    {
        SCOPED_TRACE(elapsed);
        _game._clockElapsed = elapsed;
        EXPECT_EQ(_game.getMovieCanPlayDiffTime(), wait);
        EXPECT_EQ(_game.needPushForMovieCanPlay(), pending);
    }
}
