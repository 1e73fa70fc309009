# file: toolkit/Forms.cpp
# fault: a wanted outer size fitted to the frame by its top edge twice, not its top and bottom
s/FScale.ToLogical(FScale(height) - extents.Top - extents.Bottom)/FScale.ToLogical(FScale(height) - 2 * extents.Top)/
