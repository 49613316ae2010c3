/*
 * Declares the wheel's state, which scripts read as a year or as an age. yearUser and
 * m_currentYear hold fixed values until setUp reads the clock.
 */
#pragma once
// The year-of-birth wheel ("scroll"): three lines around `yearUser`, moved by dragging the
// element or holding btnUp / btnDown. It never passes the current year.
#include "game/com/privacy/VumEf.h"

namespace com::privacy {

class VumScroll final : public VumEf {
public:
    // Movement that must be exceeded for one step, in the units of the pointer's y.
    static constexpr double kSensitivity = 21;
    static constexpr double kButtonSpeed = 3;   // Per frame.

    std::string className() const override { return "VumScroll"; }
    void afterCreate() override;

    int yearUser = 2018 - 18;
    // Until the first step userAge equals ageAdult, so this flag tells an untouched default from a
    // year the user chose.
    bool yearMoved = false;
    int ageAdult = 18;
    int currentYear() const { return m_currentYear; }
    // A difference of years alone: born in 2006, a user counts as 18 throughout 2024.
    int userAge() const { return m_currentYear - yearUser; }
    void setAgeAdult(int age);
    rt::MovieClip* mc() const { return m_mc.get(); }

    void dispose() override;
    rt::DisplayObject* scriptChild(std::string_view name) override;
    MaybeValue scriptGet(std::string_view name) override;
    bool scriptSet(std::string_view name, const ConsentValue& value) override;

protected:
    bool takesPresses() const override { return true; }
    void takePress(rt::Event& event) override;

private:
    enum class Mode { Idle, Drag, Up, Down };
    void setUp();
    void step(int shift);
    void display();
    void firstDisplay();
    void everyFrame();
    double pointerY() const;

    std::shared_ptr<rt::MovieClip> m_mc;
    int m_currentYear = 2018;
    Mode m_mode = Mode::Idle;
    // The pointer's y at the start of the drag or at the last step, and the movement since then.
    double m_anchor = 0, m_accumulator = 0;
    bool m_setUp = false;
    rt::ListenerHandle m_added, m_frame, m_release, m_up, m_down;
};

} // namespace com::privacy
