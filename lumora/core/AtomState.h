// AtomState: the one record of the wave-mechanics state that every Lumora window reads.
#pragma once

#include <string>

namespace lumora {

struct AtomState {
    // Quantum numbers. After a committed entry 1 <= n <= 20, 0 <= l <= n-1, -l <= m <= l;
    // while a field is being typed into they hold whatever the text reads as.
    int QuantumN = 1;
    int QuantumL = 0;
    int QuantumM = 0;

    // Constants in SI units.
    double PlanckH = 6.626176e-34;          // J s
    double ElementaryCharge = 1.602189e-19; // C
    double Epsilon0 = 8.8542e-12;           // A s / (V m)
    double ElectronMass = 9.10953e-31;      // kg
    double MuonMass = 206.7 * 9.10953e-31;  // kg
    double ProtonMass = 1.67261e-27;        // kg

    // The particle pair. Charges in elementary charges.
    double OrbitMass = ElectronMass;
    double OrbitCharge = -1;
    double NucleusMass = ProtonMass;
    double NucleusCharge = 1;
    double ReducedMass = ElectronMass * ProtonMass / (ElectronMass + ProtonMass);
    double LengthScale = 5.292e-11; // m
    std::string LengthUnitName = "a0";
    std::string OrbitParticleName = "Elektron";
    std::string NucleusName = "Proton";

    // Size of the coordinate systems: CoordSizeIndex + 1 length units, CoordScale = 4 / size.
    int CoordSizeIndex = 2;
    double CoordScale = 4.0 / 3.0;
    bool CoordSizeByProgram = false;

    int UsableScreenHeight = 0;
    // Number of the maximized picture window: 0 none, 1 dots, 2 3-D, 3 colored, 5 radial,
    // 6 spherical.
    int MaximizedView = 0;

    // Current arguments of the wave-function routines and the scale of the picture being drawn.
    double Rho = 0;
    double Theta = 0;
    double CosTheta = 0;
    double PixelsPerUnit = 0;
    double RadialSampleStep = 0.01;
    int ColoredImageHeight = 0;

    // Dirty marks: a set flag makes the next redraw cycle recompute that window.
    bool RedrawDotIntensity = true;
    bool RedrawColored = false;
    bool RedrawRadial = true;
    bool Redraw3D = true;
    bool RedrawSpherical = true;
    bool RedrawFormula = true;
    bool RedrawEnabled = true;

    // Coordinate size in length units, 1..400.
    int CoordSize() const { return CoordSizeIndex + 1; }
    void SetAllRedrawFlags();
    void ClearAllRedrawFlags();
    bool AnyRedrawFlag() const;
};

// Quantum numbers brought into the valid ranges, for drawing while a field still holds a
// value that has not been committed: 1 <= n <= 20, 0 <= l <= n-1, |m| <= l (sign of m kept).
struct QuantumNumbers {
    int n;
    int l;
    int m;
};
QuantumNumbers DrawableQuantumNumbers(const AtomState& state);

} // namespace lumora
