// Rewarded video: the bridge hands the game's requests to the rewarded-video
// service, which exists from createMovieReward on.
#include "platform/bridge/CommonFunction.h"

#include "platform/movie/MyMovieReward.h"

// Makes the service. A null identifier is handed over as an empty text, so the service never sees
// null.
void CommonFunction::createMovieReward(const char* applicationId)
{
    MyMovieReward::create(applicationId ? applicationId : "");
}

void CommonFunction::playMovie()
{
    if (MyMovieReward* reward = MyMovieReward::getInstance())
        reward->PlayMovie();
}

bool CommonFunction::isMovieShown()
{
    // Without a service, getInstance gives null and the answer is false. The same holds for the
    // loaded and playing queries below.
    MyMovieReward* reward = MyMovieReward::getInstance();
    return reward && reward->isShown();
}

bool CommonFunction::isMovieLoaded()
{
    MyMovieReward* reward = MyMovieReward::getInstance();
    return reward && reward->isMovieLoaded();
}

void CommonFunction::resetMovieShown()
{
    // Does nothing before createMovieReward.
    if (MyMovieReward* reward = MyMovieReward::getInstance())
        reward->resetIsShown();
}

bool CommonFunction::isMoviePlaying()
{
    MyMovieReward* reward = MyMovieReward::getInstance();
    return reward && reward->isPlaying();
}
