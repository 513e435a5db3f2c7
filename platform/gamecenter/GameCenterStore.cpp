/*
 * Keeps achievements and scores in a local database that db() opens on first use, creating both
 * tables if needed; every method goes through db().
 */
#include "platform/gamecenter/GameCenterStore.h"

namespace {

const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS achievements(identifier TEXT PRIMARY KEY NOT NULL, percent REAL NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(category TEXT NOT NULL, value INTEGER NOT NULL, time INTEGER NOT NULL);";

}  // namespace

LocalDatabase& GameCenterStore::db()
{
    // The first call opens the file with the schema, and later calls reuse the same database.
    if (!_db)
        _db = std::make_unique<LocalDatabase>("gamecenter.sqlite", kSchema, "GameCenter");
    return *_db;
}

bool GameCenterStore::reportAchievement(const std::string& identifier, double percent)
{
    // An upsert keyed on the identifier: reporting 50 and then 30 leaves 50, and a later 80 raises
    // it to 80.
    return db().run("INSERT INTO achievements(identifier, percent) VALUES(?1, ?2) "
                    "ON CONFLICT(identifier) DO UPDATE SET percent = max(percent, excluded.percent)",
                    {identifier, percent});
}

bool GameCenterStore::reportScore(const std::string& category, int64_t value, int64_t time)
{
    // Every score becomes a new row; nothing removes duplicates or trims a board.
    return db().run("INSERT INTO scores(category, value, time) VALUES(?1, ?2, ?3)", {category, value, time});
}

bool GameCenterStore::resetAchievements()
{
    return db().run("DELETE FROM achievements");
}

std::vector<GameCenterStore::Achievement> GameCenterStore::achievements()
{
    std::vector<Achievement> list;
    for (const auto& row : db().rows("SELECT identifier, percent FROM achievements ORDER BY identifier"))
        list.push_back({row[0], std::stod(row[1])});
    return list;
}

std::vector<GameCenterStore::Score> GameCenterStore::bestScores(const std::string& category, int limit)
{
    std::vector<Score> list;
    // Equal values go to the earlier time, then to the earlier insert by rowid, so two 900s with
    // the same time list in report order.
    for (const auto& row : db().rows("SELECT value, time FROM scores WHERE category = ?1 "
                                     "ORDER BY value DESC, time, rowid LIMIT ?2",
                                     {category, static_cast<int64_t>(limit)}))
        list.push_back({std::stoll(row[0]), std::stoll(row[1])});
    return list;
}
