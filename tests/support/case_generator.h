// Seeded generator of engine speed cases: the six field texts of realistic rides, results on or
// next to a half tenth, zero divisors, huge and tiny magnitudes and malformed texts.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace otacky::testing {

// gear, speed, circumference, pinion, sprocket, primary
using Fields = std::array<std::string, 6>;

// Generates the field texts of one case; each family aims at a different way to go wrong.
class CaseGenerator {
  public:
    CaseGenerator(std::uint64_t seed, char separator) : random_(seed), separator_(separator) {}

    Fields Next() {
        switch (Pick(10)) {
            case 0:
            case 1:
            case 2:
                return RealisticRide();
            case 3:
            case 4:
                return NearHalfTenth();
            case 5:
                return ZeroDivisors();
            case 6:
            case 7:
                return ExtremeMagnitudes();
            default:
                return Malformed();
        }
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    std::string Digits(int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s.push_back(static_cast<char>('0' + Pick(10)));
        return s;
    }

    // A decimal with `whole` integer digits (leading zeros dropped) and `fraction` decimals.
    std::string Decimal(int whole, int fraction) {
        std::string s = Digits(whole);
        while (s.size() > 1 && s[0] == '0') s.erase(0, 1);
        if (fraction > 0) s += separator_ + Digits(fraction);
        return s;
    }

    std::string Gear() {
        static const std::array<const char*, 10> gears = {"1", "2",   "3", "1", "2",
                                                          "3", "2,0", "4", "0", "1,5"};
        std::string g = gears[Pick(static_cast<int>(gears.size()))];
        for (char& c : g) c = c == ',' ? separator_ : c;
        return g;
    }

    Fields RealisticRide() {
        static const std::array<const char*, 3> primaries = {"3,78", "3,09", "2,43"};
        std::string primary = Pick(4) ? primaries[Pick(3)] : Decimal(1, Between(0, 3));
        for (char& c : primary) c = c == ',' ? separator_ : c;
        return {Gear(),
                Decimal(Between(1, 3), Between(0, 2)),
                "1" + std::string(1, separator_) + Digits(Between(1, 3)),
                std::to_string(Between(10, 20)),
                std::to_string(Between(40, 80)),
                primary};
    }

    // rpm = speed × 1000 / 60 / 3.6 × 60 / 1000 … with circumference, teeth and primary 1 and
    // gear 3, rpm = speed / 0.06: speed = 0.06 × (n + 0.05·m) puts rpm × 10 on a half or, with
    // a changed last digit, just beside it.
    Fields NearHalfTenth() {
        const long long hundredths = static_cast<long long>(Between(0, 2'000'000)) * 10 + 5;
        std::string speed = std::to_string(hundredths * 6);  // 0.06 × hundredths/100 in 1e-4 units
        while (speed.size() < 5) speed.insert(0, "0");
        speed.insert(speed.size() - 4, 1, separator_);
        if (Pick(2)) speed += Digits(Between(1, 12));
        if (Pick(4) == 0) speed.insert(0, "-");
        std::string one = Pick(2) ? "1" : "1" + std::string(1, separator_) + "0";
        return {"3", speed, one, "1", "1", "1"};
    }

    Fields ZeroDivisors() {
        Fields f = RealisticRide();
        f[0] = "3";
        const std::array<std::string, 4> zeros = {"0", "-0",
                                                  "0" + std::string(1, separator_) + "000", "0e5"};
        for (int field : {1, 2, 3, 4}) {
            if (Pick(2)) f[field] = zeros[Pick(4)];
        }
        return f;
    }

    std::string Extreme() {
        std::string s =
            (Pick(3) == 0 ? "-" : "") + Decimal(Between(1, 40), Pick(2) ? Between(1, 40) : 0);
        static const std::array<int, 15> exponents = {-5200, -4950, -4930, -400, -330, -310, -30, 0,
                                                      15,    17,    28,    300,  310,  4930, 4940};
        const int exponent = exponents[Pick(15)] + Between(-20, 20);
        return s + (Pick(2) ? "E" : "e") + std::to_string(exponent);
    }

    Fields ExtremeMagnitudes() {
        Fields f = RealisticRide();
        f[0] = std::to_string(Between(1, 3));
        for (int field = 1; field < 6; ++field) {
            if (Pick(3) == 0) f[field] = Extreme();
        }
        return f;
    }

    Fields Malformed() {
        Fields f = RealisticRide();
        f[0] = std::to_string(Between(1, 3));
        static const std::array<std::string, 16> noise = {
            " ", "\t",       "x", ".",     ",",     "e",  "E",  "+",
            "-", "\xc3\xa1", "0", "e5000", "e0500", "E-", "  ", "1e499"};
        for (int field = Pick(6); field < 6; field += 1 + Pick(4)) {
            std::string& text = f[field];
            const std::string& piece = noise[Pick(static_cast<int>(noise.size()))];
            if (Pick(4) == 0) {
                text = piece;
            } else {
                text.insert(static_cast<std::size_t>(Pick(static_cast<int>(text.size()) + 1)),
                            piece);
            }
        }
        return f;
    }

    std::mt19937_64 random_;
    char separator_;
};

}  // namespace otacky::testing
