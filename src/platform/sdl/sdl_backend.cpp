// The SDL window backend (drawing, taps, sound, links).
