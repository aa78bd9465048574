#!/usr/bin/perl
# sent_service_paths.pl OUT FOLDER...
# Writes the service paths that the app's sources in the folders post, one a line, sorted: the
# path literals of the calls (their first argument, an Operation's path, a
# call's `path` field, a path switch's `case ...: return`), and the constants
# holding a path that a call takes as its first argument. It reads the
# sources as text, so a path built at run time is not here: the runs' traces
# list those.
use strict;
use warnings;
use File::Find;

my $out = shift @ARGV or die "usage: $0 OUT FOLDER...\n";
my @sources;
find({ wanted => sub { push @sources, $File::Find::name if /\.(?:cpp|h)$/ }, no_chdir => 1 }, @ARGV);
my $word = qr{[A-Za-z0-9][A-Za-z0-9-]*};
my $path = qr{/?$word(?:/$word)*};
my $slashed = qr{/?$word(?:/$word)+};
# The functions that post a service call, the road's own and the wrappers
# the managers put around them, which all take the path first.
my $call = qr{(?:request|requestAnonym|requestAcceptingBareReplies|apiSessionCall|apiSessionCallReading|
                doRequestService|doRequestServiceTakingReply|doCachedRequest|callCustomService|runOperation|
                claimWin|afterOfferLayer|sendRequest|call|collect|payout)}x;
# A constant of a path: kName or NAME.
my $constant = qr{(?:k[A-Z]\w*|[A-Z][A-Z0-9_]*)};

my (%found, %constants, $all);
for my $file (sort @sources) {
    open my $fh, '<', $file or die "$file: $!\n";
    my $text = do { local $/; <$fh> };
    close $fh;
    $text =~ s{/\*.*?\*/}{}gs;
    $text =~ s{//[^\n]*}{}g;
    $all .= $text . "\n";
    $found{$1} = 1 while $text =~ /\bOperation\s+\w+\s*\{\s*"($path)"/g;
    $found{$1} = 1 while $text =~ /\b$call\s*\(\s*"($path)"\s*[,)]/g;
    $found{$1} = 1 while $text =~ /(?:->|\.)path\s*=\s*"($path)"\s*;/g;
    $found{$1} = 1 while $text =~ /\bcase\s+[\w:]+\s*:\s*return\s+"($slashed)"\s*;/g;
    push @{$constants{$1}}, $2 while $text =~ /\b($constant)\s*=\s*"($path)"\s*;/g;
}
for my $name (keys %constants) {
    # Its first argument, also as one side of a choice ("a ? kX : kY").
    my $used = $all =~ /\b$call\s*\([^,;]{0,60}?(?:\w+(?:\.|::|->))*\b\Q$name\E\s*[,)?:]/
        || $all =~ /\bAPI\.\Q$name\E\b/
        || $all =~ /\.api\w+\s*=\s*\Q$name\E\b/;
    next unless $used;
    $found{$_} = 1 for @{$constants{$name}};
}
my %paths = map { (my $p = $_) =~ s{^/}{}; ($p => 1) } keys %found;
open my $fh, '>', "$out.tmp" or die "$out: $!\n";
print $fh "$_\n" for sort keys %paths;
close $fh;
rename "$out.tmp", $out or die "$out: $!\n";
