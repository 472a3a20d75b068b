# The sRGB transfer curve, for the map reducers: sources are averaged in
# linear light and written back as 8-bit sRGB codes.
"""to_linear(code) and to_code(linear), shared by the make_*.py scripts."""


def to_linear(code):
    c = code / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_code(linear):
    c = linear * 12.92 if linear <= 0.0031308 else 1.055 * linear ** (1 / 2.4) - 0.055
    return max(0, min(255, round(c * 255)))
