% BITMAP.PSC - prolog of the screen hardcopies (HCn.EPS).
% Defines the font Bitmap for code page 437: every character advances
% 5 units at the size 10.01 and fills a cell of 5 x 10 units whose bottom
% left corner is the current point. Letters and signs come from
% Courier-Bold and Symbol, condensed into the cell; the box-drawing and
% block characters are drawn as paths.
% Defines boxes: x y width height grey boxes - fills that rectangle.

/boxes { % x y width height grey
  gsave setgray newpath
  4 2 roll moveto
  exch dup 0 rlineto
  exch 0 exch rlineto
  neg 0 rlineto closepath fill
  grestore
} bind def

/Bitmap 40 dict dup begin
/FontType 3 def
% 10.01 x 0.0999001 = 1: glyph units are the user units of the page.
/FontMatrix [0.0999001 0 0 0.0999001 0 0] def
/FontBBox [-0.5 -0.5 5.5 10.5] def
/Encoding 256 array def
0 1 255 { Encoding exch dup 3 string cvs cvn put } for
/Scratch 20 dict def

% --- names of the glyphs taken from the two fonts ---------------------
/SetNames { % encoding firstcode [names]
  { 2 index 2 index 3 -1 roll put 1 add } forall pop pop
} bind def
/CEnc 256 array def
0 1 255 { CEnc exch /.notdef put } for
32 1 126 { CEnc exch dup StandardEncoding exch get put } for
CEnc 39 /quotesingle put
CEnc 96 /grave put
CEnc 7 /bullet put
CEnc 20 [/paragraph /section] SetNames
CEnc 16#80 [/Ccedilla /udieresis /eacute /acircumflex /adieresis /agrave
  /aring /ccedilla /ecircumflex /edieresis /egrave /idieresis /icircumflex
  /igrave /Adieresis /Aring /Eacute /ae /AE /ocircumflex /odieresis /ograve
  /ucircumflex /ugrave /ydieresis /Odieresis /Udieresis /cent /sterling /yen
  /.notdef /florin /aacute /iacute /oacute /uacute /ntilde /Ntilde
  /ordfeminine /ordmasculine /questiondown /.notdef /logicalnot /onehalf
  /onequarter /exclamdown /guillemotleft /guillemotright] SetNames
CEnc 16#E1 /germandbls put
CEnc 16#E6 /mu put
CEnc 16#F1 /plusminus put
CEnc 16#F6 /divide put
CEnc 16#F8 [/degree /periodcentered /periodcentered] SetNames
CEnc 16#FD /twosuperior put

/SEnc 256 array def
0 1 255 { SEnc exch /.notdef put } for
SEnc 3 [/heart /diamond /club /spade] SetNames
SEnc 16#E0 /alpha put
SEnc 16#E2 [/Gamma /pi /Sigma /sigma] SetNames
SEnc 16#E7 [/tau /Phi /Theta /Omega /delta /infinity /phi /epsilon
  /intersection /equivalence] SetNames
SEnc 16#F2 [/greaterequal /lessequal /integraltp /integralbt] SetNames
SEnc 16#F7 /approxequal put
SEnc 16#FB /radical put

/Reencode { % newname basename encoding -> font
  exch findfont dup length dict begin
    { 1 index /FID ne { def } { pop pop } ifelse } forall
    /Encoding exch def
    currentdict
  end
  definefont
} bind def
/LF /Bitmap-Courier /Courier-Bold CEnc Reencode [8.333 0 0 9.5 0 0] makefont def
/HF /Bitmap-Courier findfont [4.1665 0 0 9.5 0 0] makefont def
/UF /Bitmap-Courier findfont [5 0 0 6 0 0] makefont def
/SF /Bitmap-Symbol /Symbol SEnc Reencode [6 0 0 8.5 0 0] makefont def

/Letter { % shows code from Courier, else from Symbol (centred), else blank
  CEnc code get /.notdef ne {
    LF setfont 0 2.3 moveto 1 string dup 0 code put show
  } {
    SEnc code get /.notdef ne {
      SF setfont 1 string dup 0 code put
      dup stringwidth pop 5 exch sub 2 div 2.3 moveto show
    } if
  } ifelse
} bind def

% --- path helpers, in cell units --------------------------------------
/R { % x y w h: filled rectangle
  4 2 roll moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto
  closepath fill
} bind def
/Poly { % [x1 y1 x2 y2 ...]: closed path through the points
  newpath dup 0 get 1 index 1 get moveto
  2 2 2 index length 1 sub { 1 index exch 2 getinterval aload pop lineto } for
  pop closepath
} bind def
/Ln { % x1 y1 x2 y2: one stroked line
  newpath 4 2 roll moveto lineto stroke
} bind def
/Disc { % x y r: circle as a new closed subpath
  2 index 1 index add 2 index moveto 0 360 arc closepath
} bind def
/Ring { % x y r: stroked circle
  newpath Disc stroke
} bind def
/Stripes { % share of ink: horizontal stripes, one per unit of height
  /t exch def
  0 1 9 { 0 exch 0.5 add t 2 div sub 5 t R } for
} bind def
/UpArrow { % vertical arrow with heads at the top (true) and bottom (true)
  /bottom exch def /top exch def
  2.5 1.5 2.5 8.5 Ln
  top { [1.2 6.4 2.5 8.8 3.8 6.4] Poly fill } if
  bottom { [1.2 3.6 2.5 1.2 3.8 3.6] Poly fill } if
} bind def
/SideArrow { % horizontal arrow with heads at the right and the left
  /left exch def /right exch def
  0.4 5 4.6 5 Ln
  right { [3.2 6.3 4.9 5 3.2 3.7] Poly fill } if
  left { [1.8 6.3 0.1 5 1.8 3.7] Poly fill } if
} bind def

% --- box drawing ------------------------------------------------------
% A box character is four arms, up, right, down, left, each 0 (none),
% 1 (single line) or 2 (double line). Each arm is drawn pointing up from
% the cell centre, rotated into place; its lines end where they meet the
% lines of the neighbouring arms.
/Off { 2 eq { 0.9 } { 0 } ifelse } bind def
/Seg { % x e: line from (x, e) to beyond the cell edge
  1 index exch moveto 6 lineto stroke
} bind def
/SingleEnd {
  OA 0 gt { 0 } {
    LA 2 eq RA 2 eq and { 0.9 } { LA Off RA Off 2 copy lt { exch } if pop neg } ifelse
  } ifelse
} bind def
/DoubleEnd { % side other -> end of the line on that side
  /o exch def /s exch def
  s 2 eq { 0.9 } { OA 0 gt { 0 } { o 2 eq { -0.9 } { 0 } ifelse } ifelse } ifelse
} bind def
/Box { % [up right down left]
  /a exch def
  newpath 0 0 moveto 5 0 lineto 5 10 lineto 0 10 lineto closepath clip
  newpath 0.6 setlinewidth 2 setlinecap
  0 1 3 {
    /k exch def
    a k get 0 gt {
      gsave 2.5 5 translate k -90 mul rotate
      /w a k get def
      /RA a k 1 add 4 mod get def % the arm on the right of this one
      /OA a k 2 add 4 mod get def % the opposite arm
      /LA a k 3 add 4 mod get def % the arm on the left
      w 1 eq { 0 SingleEnd Seg } if
      w 2 eq { 0.9 RA LA DoubleEnd Seg -0.9 LA RA DoubleEnd Seg } if
      grestore
    } if
  } for
} bind def

/BoxW 256 array def
16#B3 [[1 0 1 0] [1 0 1 1] [1 0 1 2] [2 0 2 1] [0 0 2 1] [0 0 1 2] [2 0 2 2]
  [2 0 2 0] [0 0 2 2] [2 0 0 2] [2 0 0 1] [1 0 0 2] [0 0 1 1] [1 1 0 0]
  [1 1 0 1] [0 1 1 1] [1 1 1 0] [0 1 0 1] [1 1 1 1] [1 2 1 0] [2 1 2 0]
  [2 2 0 0] [0 2 2 0] [2 2 0 2] [0 2 2 2] [2 2 2 0] [0 2 0 2] [2 2 2 2]
  [1 2 0 2] [2 1 0 1] [0 2 1 2] [0 1 2 1] [2 1 0 0] [1 2 0 0] [0 2 1 0]
  [0 1 2 0] [2 1 2 1] [1 2 1 2] [1 0 0 1] [0 1 1 0]]
  { BoxW 2 index 3 -1 roll put 1 add } forall pop

% --- the other drawn characters ---------------------------------------
/Draw 256 array def
/D { Draw 3 1 roll put } bind def % code proc D
1 { 0.5 setlinewidth 2.5 5 2 Ring 1.6 5.6 0.6 0.6 R 2.8 5.6 0.6 0.6 R
    newpath 2.5 4.8 1.2 200 340 arc stroke } D
2 { newpath 2.5 5 2.1 Disc 1.6 5.6 moveto 0.6 0 rlineto 0 0.6 rlineto
    -0.6 0 rlineto closepath 2.8 5.6 moveto 0.6 0 rlineto 0 0.6 rlineto
    -0.6 0 rlineto closepath eofill } D
8 { newpath 0 0 moveto 5 0 lineto 5 10 lineto 0 10 lineto closepath
    2.5 5 1.2 Disc eofill } D
9 { 0.5 setlinewidth 2.5 5 1.5 Ring } D
10 { newpath 0 0 moveto 5 0 lineto 5 10 lineto 0 10 lineto closepath
    2.5 5 1.6 Disc 2.5 5 0.9 Disc eofill } D
11 { 0.5 setlinewidth 2 4 1.3 Ring 2.9 4.9 4.3 6.3 Ln 3.1 6.3 4.3 6.3 Ln
    4.3 5.1 4.3 6.3 Ln } D
12 { 0.5 setlinewidth 2.5 6.2 1.3 Ring 2.5 4.9 2.5 2 Ln 1.5 3.2 3.5 3.2 Ln } D
13 { newpath 1.8 3 0.9 Disc fill 0.5 setlinewidth 2.5 3 2.5 8 Ln
     2.5 8 4 7 Ln } D
14 { newpath 1.2 3 0.8 Disc fill newpath 3.6 2.5 0.8 Disc fill
     0.4 setlinewidth 1.8 3 1.8 8 Ln 4.2 2.5 4.2 7.5 Ln
     0.8 setlinewidth 1.8 7.8 4.2 7.3 Ln } D
15 { 0.5 setlinewidth 2.5 5 1.2 Ring
     0 45 359 { gsave 2.5 5 translate rotate 1.6 0 2.4 0 Ln grestore } for } D
16 { [1 2 4.5 5 1 8] Poly fill } D
17 { [4 2 0.5 5 4 8] Poly fill } D
18 { 0.5 setlinewidth true true UpArrow } D
19 { 1 4 0.8 4.5 R 1 2 0.8 0.8 R 3.2 4 0.8 4.5 R 3.2 2 0.8 0.8 R } D
22 { 0.5 2.5 4 2.5 R } D
23 { 0.5 setlinewidth true true UpArrow 0.8 0.5 3.4 0.5 R } D
24 { 0.5 setlinewidth true false UpArrow } D
25 { 0.5 setlinewidth false true UpArrow } D
26 { 0.5 setlinewidth true false SideArrow } D
27 { 0.5 setlinewidth false true SideArrow } D
28 { 0.5 setlinewidth newpath 1 7 moveto 1 3 lineto 4.5 3 lineto stroke } D
29 { 0.5 setlinewidth true true SideArrow } D
30 { [0.5 3 2.5 7 4.5 3] Poly fill } D
31 { [0.5 7 2.5 3 4.5 7] Poly fill } D
127 { 0.5 setlinewidth [0.8 2.5 0.8 5.5 2.5 7.5 4.2 5.5 4.2 2.5] Poly stroke } D
16#9E { HF setfont 0 2.3 moveto (Pt) show } D
16#A9 { 0.5 setlinewidth newpath 1 3.2 moveto 1 5 lineto 4.2 5 lineto stroke } D
16#B0 { 0.25 Stripes } D
16#B1 { 0.5 Stripes } D
16#B2 { 0.75 Stripes } D
16#DB { 0 0 5 10 R } D
16#DC { 0 0 5 5 R } D
16#DD { 0 0 2.5 10 R } D
16#DE { 2.5 0 2.5 10 R } D
16#DF { 0 5 5 5 R } D
16#FC { UF setfont 1.2 6 moveto (n) show } D
16#FE { 1 3 3 3.5 R } D

/BuildChar { % font code
  exch begin
  5 0 -0.5 -0.5 5.5 10.5 setcachedevice
  Scratch begin
  /code exch def
  BoxW code get dup null ne { Box } {
    pop Draw code get dup null ne { exec } { pop Letter } ifelse
  } ifelse
  end
  end
} bind def
end
definefont pop
