#!/usr/bin/env python3
"""The nozzle windows' two steam models side by side: calderix-calc con-div --model table against
--model if97 over 49 inlets (7 pressures from 0.05 to 18 MPa; dry, wet 0.9 and 0.8, and 20, 50,
100 and 200 K of superheat), each expanding to a tenth of its inlet pressure at 90 % efficiency.
Prints the table model's departure from IF97 in the choked mass velocity, the throat pressure
ratio, the exit velocity and the outlet/throat area ratio, by kind of inlet, as a Markdown table.

Usage: nozzle_models.py [CALDERIX_CALC]   (run from a folder where the table is found)
"""
import csv
import io
import subprocess
import sys

CALC = sys.argv[1] if len(sys.argv) > 1 else "calderix-calc"
PRESSURES = (0.05, 0.2, 0.5, 1, 4, 12, 18)  # MPa absolute
KINDS = [("dry", 1, 0), ("wet 0.9", 0.9, 0), ("wet 0.8", 0.8, 0), ("superheat 20 K", 1, 20),
         ("superheat 50 K", 1, 50), ("superheat 100 K", 1, 100), ("superheat 200 K", 1, 200)]
IDS = ("throat_mass_velocity_value", "throat_pressure_value", "exit_velocity_value",
       "area_ratio_value")


def run(model):
    batch = "up-pressure,dryness,superheat,down-pressure\n" + "".join(
        f"{p!r},{x!r},{dt!r},{p / 10!r}\n" for _, x, dt in KINDS for p in PRESSURES)
    out = subprocess.run([CALC, "con-div", "--units", "si", "--model", model, "--batch", "-",
                          "--format", "csv", "--throat-diameter", "10", "--efficiency", "90"],
                         input=batch, capture_output=True, text=True, check=False).stdout
    rows = list(csv.DictReader(io.StringIO(out)))
    assert len(rows) == len(KINDS) * len(PRESSURES) and all(r["outcome"] == "done" for r in rows)
    return rows


def main():
    table, if97 = run("table"), run("if97")
    print("| inlet | choked mass velocity | throat pressure ratio, table (IF97) "
          "| exit velocity | area ratio |")
    print("|---|---|---|---|---|")
    for k, (name, _, _) in enumerate(KINDS):
        rows = range(k * len(PRESSURES), (k + 1) * len(PRESSURES))

        def span(key):
            d = [100 * (float(table[i][key]) / float(if97[i][key]) - 1) for i in rows]
            return f"{min(d):+.2f} to {max(d):+.2f} %"

        def ratios(model):
            r = [float(model[i]["throat_pressure_value"]) / PRESSURES[i - rows[0]] for i in rows]
            return f"{min(r):.3f} to {max(r):.3f}"

        print(f"| {name} | {span(IDS[0])} | {ratios(table)} ({ratios(if97)}) | {span(IDS[2])} "
              f"| {span(IDS[3])} |")
    print(f"\n{len(table)} inlets; table model against IF97, in per cent of IF97.")


if __name__ == "__main__":
    main()
