// Plays the game or the older menu at random: taps, drags, a second finger, back presses, turns, pauses, date
// changes, failing videos and relaunches. It fails the test when a balance goes negative, a run is not booked
// exactly once, or the menu cannot be reached again. A seed always plays the same.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/scene/random.h"
#include "support/headless_player.h"

namespace gravelark {

class Monkey {
public:
    // Runs no frame yet, so that saves can be put into the player's folder.
    Monkey(Program program, std::uint64_t seed);

    HeadlessPlayer& Player() { return m_player; }
    // Gets a line for each move, and for each warning or error that the game logs.
    std::function<void(const std::string&)> diary;

    // Gives the profile a past that depends on the seed, from none at all to as much gold as a number holds.
    void Inherit();
    // Makes moves for that much game time, or until the first failure, and ends at the menu.
    void PlayFor(double seconds);
    // These fail the test when they find no way.
    void FindMenu();
    void StartRun();

    // The time of the frames that have run: pauses and date changes do not count.
    double GameSeconds() const;

private:
    struct RoundCount;
    struct Move {
        const char* name;
        int weightOnScreens;
        int weightInRun;
        void (Monkey::*make)();
    };
    struct Target {
        std::string path;
        Vector2 point;
    };

    static std::span<const Move> Moves();
    void MakeMove();
    void CheckBooks(bool wasSolvent);
    void Note(const std::string& line);
    bool IsAtMenu() const;

    void TapWidget();
    void TapTwoWidgets();
    void TouchAnywhere();
    void Drag();
    void Scribble();
    void ToggleSecondFinger();
    void Back();
    void Wait();
    void Stutter();
    void Resize();
    void Pause();
    void ChangeDate();
    void ChangeNetwork();
    void FailVideo();
    void Relaunch();
    void PlayWell();
    void LetGo();
    void TakeForm();
    void Achieve();

    std::vector<Target> Targets() const;
    Target ChooseTarget();
    int Roll(int sides);
    Vector2 AnyPoint();
    void LiftSecondFinger();

    SeededRandomSource m_dice;
    std::shared_ptr<RoundCount> m_rounds;
    HeadlessPlayer m_player;
    std::map<std::string, int> m_taps;  // by the widget's path
    bool m_secondFingerDown = false;
    bool m_failed = false;
};

}  // namespace gravelark
